#include "platform/multiline_edit.h"

#include <QAccessible>
#include <QEvent>
#include <QTextBlock>
#include <QTextCursor>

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

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    document()->setUndoRedoEnabled(false);  // only the program writes here
}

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
    if (m_rawText == m_shownText) {
        return;  // written away and back before anyone looked: nothing to lay out
    }
    m_shownText = m_rawText;
    QString shown = QString::fromUtf8(m_rawText);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = shown.split(u'\n');
    if (document()->blockCount() != lines.size()) {
        setPlainText(shown);
        return;
    }
    // Only the lines that differ are replaced, so only they are laid out and shaped
    // again: a new result keeps its headings.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QString& line = lines[block.blockNumber()];
        if (block.text() != line) {
            cursor.setPosition(block.position());
            cursor.setPosition(block.position() + block.length() - 1,
                               QTextCursor::KeepAnchor);
            cursor.insertText(line);
        }
    }
    cursor.endEditBlock();
    // As after any new text: no selection, the cursor and the view at the start.
    setTextCursor(QTextCursor(document()));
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
