#pragma once

#include <QListWidget>
#include <string_view>

// A single-selection list box whose entries keep the positions they were inserted
// at, and whose selection the user can change but not clear.
class ListBoxWidget : public QListWidget {
    Q_OBJECT

public:
    explicit ListBoxWidget(QWidget* parent);

    // -1, or an index past the end, appends. Returns the index of the new entry.
    int insertEntry(int index, std::string_view text);
    // Selects without a selection-change notification; -1 clears the selection.
    void selectQuietly(int row);
    // The selected row, or -1 when nothing is selected.
    int selectedRow() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent*) const override;

private:
    void forgetCurrentRow();
    void recallCurrentRow();
};
