#include "platform/qt/list_box.h"

#include <QEvent>
#include <QSignalBlocker>

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent) {
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every row is one line of the same font: its size is the first's, and the rows
    // are not each laid out to find it.
    setUniformItemSizes(true);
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
    if (!hasFocus()) {
        forgetCurrentRow();
    }
}

// Only the focused list has a current item, so a screen reader hears of one focused
// item, not of one in every list. The selection stays.
void ListBoxWidget::forgetCurrentRow() {
    const QSignalBlocker quiet(selectionModel());
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// The arrow keys move from the selected entry.
void ListBoxWidget::recallCurrentRow() {
    if (const int row = selectedRow(); row >= 0 && currentRow() != row) {
        const QSignalBlocker quiet(selectionModel());
        selectionModel()->setCurrentIndex(model()->index(row, 0),
                                          QItemSelectionModel::NoUpdate);
    }
}

void ListBoxWidget::focusInEvent(QFocusEvent* event) {
    recallCurrentRow();
    QListWidget::focusInEvent(event);
}

void ListBoxWidget::keyPressEvent(QKeyEvent* event) {
    recallCurrentRow();
    QListWidget::keyPressEvent(event);
}

void ListBoxWidget::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    forgetCurrentRow();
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
