#include "platform/multiline_edit.h"

#include <QAccessible>
#include <QEvent>

namespace {

// Everything through which a user reaches the text: once it arrives, what the box
// shows must be the latest text.
bool NeedsTheText(QEvent::Type type) {
    switch (type) {
        case QEvent::Paint:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::FocusIn:
        case QEvent::ContextMenu:
        case QEvent::InputMethodQuery:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

}  // namespace

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void MultiLineEdit::setRawText(std::string_view text) {
    if (text == m_rawText) {
        return;
    }
    m_rawText = text;
    m_behind = true;
    emit rawTextChanged();
    if (QAccessible::isActive()) {
        showLatestText();  // an assistive technology may read the box at any time
    } else {
        viewport()->update();
    }
}

void MultiLineEdit::showLatestText() {
    if (!m_behind) {
        return;
    }
    m_behind = false;
    QString shown = QString::fromUtf8(m_rawText);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
}

bool MultiLineEdit::event(QEvent* event) {
    if (NeedsTheText(event->type())) {
        showLatestText();
    }
    return QPlainTextEdit::event(event);
}

bool MultiLineEdit::viewportEvent(QEvent* event) {
    if (NeedsTheText(event->type())) {
        showLatestText();
    }
    return QPlainTextEdit::viewportEvent(event);
}
