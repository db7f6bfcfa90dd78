/*
 * Forwards each call to the Qt list widget behind the window, reached through AsListBox, which
 * asserts its kind.
 */
#include "platform/listbox.h"

#include "platform/qt/control_kinds.h"
#include "platform/qt/list_box.h"

int CListBox::InsertString(int index, const char* text) {
    return AsListBox(*m_widget).insertEntry(index, text);
}

void CListBox::SetCurSel(int index) {
    AsListBox(*m_widget).selectQuietly(index);
}

int CListBox::GetCurSel() const {
    return AsListBox(*m_widget).selectedRow();
}
