#pragma once

#include <QListWidget>
#include <QTest>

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

inline void ReplaceText(const CDialog& dlg, int editId, const char* text) {
    QTest::keyClick(dlg.GetDlgItem(editId), Qt::Key_A, Qt::ControlModifier);
    Type(dlg, editId, text);
}
