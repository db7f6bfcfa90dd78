#include "platform/qt/list_box.h"

#include <QSignalBlocker>

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent) {
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int ListBoxWidget::insertEntry(int index, std::string_view text) {
    const int row = index < 0 || index > count() ? count() : index;
    insertItem(row, QString::fromUtf8(text));
    return row;
}

void ListBoxWidget::selectQuietly(int row) {
    const QSignalBlocker quiet(this);
    setCurrentRow(row);
    if (row < 0) {
        clearSelection();
    }
}

int ListBoxWidget::selectedRow() const {
    const auto selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

QItemSelectionModel::SelectionFlags ListBoxWidget::selectionCommand(
    const QModelIndex& index, const QEvent*) const {
    return index.isValid() ? QItemSelectionModel::ClearAndSelect
                           : QItemSelectionModel::NoUpdate;
}
