#include "platform/listbox.h"

#include <QListWidget>
#include <QSignalBlocker>

QListWidget* CListBox::list() const {
    return static_cast<QListWidget*>(m_widget);
}

int CListBox::InsertString(int index, const char* text) {
    const int row = index < 0 || index > list()->count() ? list()->count() : index;
    list()->insertItem(row, QString::fromUtf8(text));
    return row;
}

void CListBox::SetCurSel(int index) {
    const QSignalBlocker quiet(list());
    list()->setCurrentRow(index);
    if (index < 0) {
        list()->clearSelection();
    }
}

int CListBox::GetCurSel() const {
    const auto selected = list()->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}
