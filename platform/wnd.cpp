/*
 * Passes window calls on to the attached Qt widget; each method here dereferences m_widget, so
 * Attach must come first.
 */
#include "platform/wnd.h"

#include <QIcon>
#include <QWidget>

#include "platform/qt/control_kinds.h"

void CWnd::GetWindowText(CString& text) const {
    text = CString(ControlText(*m_widget));
}

void CWnd::SetWindowText(const char* text) {
    SetControlText(*m_widget, text);
}

bool CWnd::IsIconic() const {
    return m_widget->isMinimized();
}

void CWnd::GetClientRect(CRect* rect) const {
    *rect = CRect{0, 0, m_widget->width(), m_widget->height()};
}

// A null icon sets an empty QIcon.
void CWnd::SetIcon(HICON icon, bool) {
    m_widget->setWindowIcon(icon ? *icon : QIcon());
}
