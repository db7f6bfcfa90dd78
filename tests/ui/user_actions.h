#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include "platform/dialog.h"

// What a user does to the calculator, with real mouse and key events.
inline QListWidget* List(const CDialog& dlg, int id) {
    return qobject_cast<QListWidget*>(dlg.GetDlgItem(id));
}

inline void ClickEntry(const CDialog& dlg, int listId, int row) {
    QListWidget* list = List(dlg, listId);
    const QPoint center = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, center);
}

inline void Type(const CDialog& dlg, int editId, const char* text) {
    QTest::keyClicks(dlg.GetDlgItem(editId), QString::fromUtf8(text));
}

// Double-clicks inside the given character of a box's text.
inline void DoubleClickInside(QPlainTextEdit* box, int position) {
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    const QRect before = box->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QPoint inside((before.left() + box->cursorRect(cursor).left()) / 2,
                        before.center().y());
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, inside);
}

// The text of the Undo entry of a box's own context menu, opened by a right-click and
// closed again; empty if no menu opened.
inline QString UndoEntryOfContextMenu(QWidget* box) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(3, 3),
                            box->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(box, &click);
    QWidget* menu = QApplication::activePopupWidget();
    if (menu == nullptr) {
        return {};
    }
    const auto* undo = menu->findChild<QAction*>(QStringLiteral("edit-undo"));
    const QString text = undo != nullptr ? undo->text() : QString();
    menu->close();
    return text;
}

inline void ReplaceText(const CDialog& dlg, int editId, const char* text) {
    QTest::keyClick(dlg.GetDlgItem(editId), Qt::Key_A, Qt::ControlModifier);
    Type(dlg, editId, text);
}
