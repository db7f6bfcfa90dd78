/*
 * Paints plain list rows directly from text layouts kept between paints, and hands every other row
 * to the standard delegate. paint first checks that the style and the row are of the simple kind,
 * then gets the row's layout from shaped, and falls back once more if the text is not a single
 * line that fits. Otherwise it fills the background and draws the text over it.
 */
#include "platform/qt/list_rows.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

const QStyle& StyleOf(const QStyleOptionViewItem& item) {
    return item.widget ? *item.widget->style() : *QApplication::style();
}

// Only the Fusion style's own class: a proxy, a style sheet or another style may
// paint rows in ways of its own.
bool PaintsAsFusion(const QStyleOptionViewItem& item) {
    // The class name must match exactly, so a class derived from Fusion is refused as well. The
    // other conditions rule out rows with more to draw than a panel and one line of left-aligned
    // text.
    return qstrcmp(StyleOf(item).metaObject()->className(), "QFusionStyle") == 0 &&
           item.showDecorationSelected && !item.text.isEmpty() &&
           !(item.features &
             (QStyleOptionViewItem::HasCheckIndicator |
              QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText)) &&
           !(item.state & (QStyle::State_HasFocus | QStyle::State_Editing)) &&
           item.direction == Qt::LeftToRight &&
           (QStyle::visualAlignment(item.direction, item.displayAlignment) &
            Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) == Qt::AlignLeft;
}

QPalette::ColorGroup ColourGroup(bool enabled, QStyle::State state) {
    if (!enabled) {
        return QPalette::Disabled;
    }
    return state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

// The row's background as the style fills it for a row whose whole rectangle shows
// its selection.
void PaintPanel(QPainter& painter, const QStyleOptionViewItem& item) {
    if (item.state & QStyle::State_Selected) {
        // The highlight goes by the widget's enabled state, the text colour by the row's own: a
        // disabled row in an enabled list gets an enabled highlight with disabled text.
        const bool enabled = item.widget ? item.widget->isEnabled()
                                         : bool(item.state & QStyle::State_Enabled);
        painter.fillRect(item.rect, item.palette.brush(ColourGroup(enabled, item.state),
                                                       QPalette::Highlight));
    } else if (item.backgroundBrush.style() != Qt::NoBrush) {
        // A textured brush starts its pattern at the brush origin, so the origin is moved to the
        // row's corner and then put back for later painting.
        const QPointF origin = painter.brushOrigin();
        painter.setBrushOrigin(item.rect.topLeft());
        painter.fillRect(item.rect, item.backgroundBrush);
        painter.setBrushOrigin(origin);
    }
}

QColor TextColour(const QStyleOptionViewItem& item) {
    const auto group = ColourGroup(item.state & QStyle::State_Enabled, item.state);
    return item.palette.color(group, item.state & QStyle::State_Selected
                                         ? QPalette::HighlightedText
                                         : QPalette::Text);
}

}  // namespace

// Returns the layout kept for a row and shapes it again if the text, font or width has changed, so
// rows that moved after an insertion correct themselves. The reference holds until that row is
// next shaped anew.
const QTextLayout& ListRowDelegate::shaped(int row, const QStyleOptionViewItem& item,
                                           int width) const {
    if (rows_.size() <= size_t(row)) {
        rows_.resize(row + 1);
    }
    auto& kept = rows_[row];
    if (!kept || kept->text != item.text || kept->font != item.font ||
        kept->width != width) {
        kept.reset(new ShapedRow{item.text, item.font, width, {}});
        QTextOption option(
            QStyle::visualAlignment(item.direction, item.displayAlignment));
        // Lines break only at separators in the text, so text that is too wide stays on one line
        // and paint can tell by its natural width.
        option.setWrapMode(QTextOption::ManualWrap);
        option.setTextDirection(item.direction);
        kept->layout.setText(item.text);
        kept->layout.setFont(item.font);
        kept->layout.setTextOption(option);
        kept->layout.beginLayout();
        for (QTextLine line = kept->layout.createLine(); line.isValid();
             line = kept->layout.createLine()) {
            // Each line takes its share of the text when given its width, and the next createLine
            // goes on from there until none is left.
            line.setLineWidth(width);
        }
        kept->layout.endLayout();
    }
    return kept->layout;
}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (!PaintsAsFusion(item)) {
        // The original option is passed on, since the base class fills in its own copy from the
        // index.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // With a style margin of 2 the text keeps 3 pixels clear on both sides, so a row 200 wide
    // leaves 194 for it.
    const int margin =
        StyleOf(item).pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
    const QTextLayout& text = shaped(index.row(), item, textRect.width());
    // Text that does not fit is the style's to elide, text of more lines its to lay out.
    if (text.lineCount() != 1 || text.lineAt(0).naturalTextWidth() > textRect.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    // Intersecting keeps the clip the view has already set; with no clip set, the row's rectangle
    // becomes the clip.
    painter->setClipRect(item.rect,
                         painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    PaintPanel(*painter, item);
    painter->setPen(TextColour(item));
    const QRect box = QStyle::alignedRect(item.direction, item.displayAlignment,
                                          text.boundingRect().size().toSize(), textRect);
    // Just the top of the box is used, because the layout has already aligned its line within the
    // width: centred text 16 high in a row of 20 starts 2 down.
    text.draw(painter, QPointF(textRect.x(), box.top()));
    painter->restore();
}
