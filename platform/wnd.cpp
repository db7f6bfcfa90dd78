#include "platform/wnd.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>

#include "platform/multiline_edit.h"
#include "platform/value_edit.h"

int CWnd::GetDlgCtrlID() const {
    bool ok = false;
    const int id = m_widget ? m_widget->objectName().toInt(&ok) : 0;
    return ok ? id : 0;
}

void CWnd::GetWindowText(CString& text) const {
    if (auto* box = qobject_cast<const MultiLineEdit*>(m_widget)) {
        text = CString(box->rawText());
    } else if (auto* edit = qobject_cast<const QLineEdit*>(m_widget)) {
        text = CString(edit->text().toStdString());
    } else if (auto* label = qobject_cast<const QLabel*>(m_widget)) {
        text = CString(label->text().toStdString());
    } else if (auto* button = qobject_cast<const QAbstractButton*>(m_widget)) {
        text = CString(button->text().toStdString());
    } else {
        text = CString(m_widget->windowTitle().toStdString());
    }
}

void CWnd::SetWindowText(const char* text) {
    // Each setter below reports its change before it returns, as the handlers expect.
    const QString qtext = QString::fromUtf8(text);
    if (auto* box = qobject_cast<MultiLineEdit*>(m_widget)) {
        box->setRawText(text);
    } else if (auto* edit = qobject_cast<ValueEdit*>(m_widget)) {
        edit->setProgramText(qtext);
    } else if (auto* label = qobject_cast<QLabel*>(m_widget)) {
        label->setText(qtext);
    } else if (auto* button = qobject_cast<QAbstractButton*>(m_widget)) {
        button->setText(qtext);
    } else {
        m_widget->setWindowTitle(qtext);
    }
}

bool CWnd::IsIconic() const {
    return m_widget->isMinimized();
}

void CWnd::GetClientRect(CRect* rect) const {
    *rect = CRect{0, 0, m_widget->width(), m_widget->height()};
}

void CWnd::SetIcon(HICON icon, bool) {
    m_widget->setWindowIcon(icon ? *icon : QIcon());
}
