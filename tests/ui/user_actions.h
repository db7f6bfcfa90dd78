#pragma once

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
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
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

inline void ReplaceText(const CDialog& dlg, int editId, const char* text) {
    QTest::keyClick(dlg.GetDlgItem(editId), Qt::Key_A, Qt::ControlModifier);
    Type(dlg, editId, text);
}
