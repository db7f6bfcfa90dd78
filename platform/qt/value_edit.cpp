/*
 * Keeps one level of undo as a pair of texts beside QLineEdit's own editing. Each user edit
 * arrives through textEdited, which shifts the shown text into the undo slot and then wipes Qt's
 * history; undo and redo are the same swap of that pair. Key presses, the context menu and a
 * middle-click are caught here, so that they reach this undo and the length-checked paste instead
 * of Qt's.
 */
#include "platform/qt/value_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "platform/qt/quiet_accessibility.h"

ValueEdit::ValueEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, &ValueEdit::rememberEdit);
}

void ValueEdit::setProgramText(const QString& text) {
    // Cleared before setText, so a slot on textChanged already finds nothing to undo.
    m_canUndo = false;
    m_undone = false;
    m_shown = text;
    setText(text);
}

void ValueEdit::rememberEdit(const QString& text) {
    m_before = m_shown;
    m_shown = text;
    m_canUndo = true;
    m_undone = false;
    forgetQtHistory();
}

void ValueEdit::forgetQtHistory() {
    // setText moves the cursor to the end and drops the selection, so both are noted first.
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = static_cast<int>(selectedText().size());
    {
        // The same text: no change, so nothing for an assistive technology either.
        const QuietAccessibility quiet;
        setText(text());  // no change notification; the history is cleared
    }
    if (start < 0) {
        setCursorPosition(cursor);
    } else if (cursor == start) {
        // The cursor stood at the selection's front: with 2 to 5 selected backwards,
        // setSelection(5, -3) puts it at 2 again.
        setSelection(start + length, -length);
    } else {
        setSelection(start, length);
    }
}

void ValueEdit::undoLastEdit() {
    if (!m_canUndo) {
        return;
    }
    // After "12" became "123", the first call shows "12" and keeps "123"; the next swaps them
    // back. setText emits no textEdited, so the swap is not remembered as a new edit.
    const QString restored = m_before;
    m_before = m_shown;
    m_shown = restored;
    m_undone = !m_undone;
    setText(restored);  // a change the dialog is told about, as any edit
}

void ValueEdit::pasteWithinRoom(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    QString pasted = QGuiApplication::clipboard()->text(mode);
    // Selected text gives up its room: a limit of 10 and 8 characters, 3 of them selected, leave
    // 5.
    const qsizetype room = maxLength() - (text().size() - selectedText().size());
    if (pasted.size() > room) {
        pasted.truncate(std::max<qsizetype>(room, 0));
        if (!pasted.isEmpty() && pasted.back().isHighSurrogate()) {
            pasted.chop(1);  // never half a character
        }
    }
    // With nothing to paste, insert still runs to delete the selection it replaces.
    if (!pasted.isEmpty() || hasSelectedText()) {
        insert(pasted);
    }
}

void ValueEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        // Otherwise insert would replace the selected text instead of adding at the cursor.
        deselect();
        pasteWithinRoom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ValueEdit::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste) {
        pasteWithinRoom(QClipboard::Clipboard);
        return;
    }
    if (event == QKeySequence::Undo) {
        undoLastEdit();
        return;
    }
    if (event == QKeySequence::Redo) {
        // Without this check a redo key would undo an edit that was never undone.
        if (m_undone) {
            undoLastEdit();
        }
        return;
    }
    QLineEdit::keyPressEvent(event);
}

namespace {

// Qt's entries carry their shortcut after a tab, whatever language they are in.
bool IsEntryFor(const QAction* action, QKeySequence::StandardKey key) {
    const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
    return !shortcut.isEmpty() && action->text().endsWith(u'\t' + shortcut);
}

}  // namespace

void ValueEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (IsEntryFor(action, QKeySequence::Paste)) {
            action->disconnect();
            action->setObjectName(QStringLiteral("edit-paste"));
            connect(action, &QAction::triggered, this,
                    [this] { pasteWithinRoom(QClipboard::Clipboard); });
            continue;
        }
        const bool undo = IsEntryFor(action, QKeySequence::Undo);
        if (!undo && !IsEntryFor(action, QKeySequence::Redo)) {
            continue;
        }
        // Qt's own handler is dropped, or one click would run both.
        action->disconnect();
        action->setObjectName(undo ? QStringLiteral("edit-undo")
                                   : QStringLiteral("edit-redo"));
        action->setEnabled(undo ? m_canUndo : m_undone);
        // Redo can share the undo slot, as its entry is enabled only after an undo.
        connect(action, &QAction::triggered, this, &ValueEdit::undoLastEdit);
    }
    // popup returns at once, so the menu has to delete itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
