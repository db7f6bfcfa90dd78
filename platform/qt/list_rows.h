#pragma once

#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>
#include <vector>

// Paints a list's one-line rows as the Fusion style does, with each row's text shaped
// once and kept: the style shapes a row's text again for every rectangle it works out
// and for every paint. A row it cannot paint exactly as the style would (another
// style, a focused or edited row, a check box or icon, text that wraps, does not fit or
// runs right to left) is left to the style.
class ListRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    struct ShapedRow {
        QString text;
        QFont font;
        int width;
        QTextLayout layout;
    };
    const QTextLayout& shaped(int row, const QStyleOptionViewItem& item, int width) const;

    // By row: a list's rows are few, and a row whose text or font changed is shaped anew.
    mutable std::vector<std::unique_ptr<ShapedRow>> rows_;
};
