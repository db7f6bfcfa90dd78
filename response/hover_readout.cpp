/*
 * Draws the hover line down both plots, then the text in a filled box just above the bottom of the
 * magnitude plot, over the line.
 */
#include "response/hover_readout.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

void PaintHoverReadout(QPainter& painter, const QRectF& magnitude, const QRectF& phase,
                       double x, const QString& text, const QColor& textColour,
                       const QColor& panel) {
    painter.save();
    // The middle of a pixel, so that a one-pixel line fills one column: 100.7 gives 100.5.
    const double crisp = std::floor(x) + 0.5;
    painter.setPen(QPen(textColour, 1, Qt::DashLine));
    painter.drawLine(QPointF(crisp, magnitude.top()), QPointF(crisp, phase.bottom()));
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(text) + metrics.averageCharWidth() * 2,
                      metrics.height() * 1.2);
    // Beside the line, on the side with room.
    const double left =
        x + size.width() + 4 <= magnitude.right() ? x + 4 : x - size.width() - 4;
    // In a plot from 0 to 100, x = 50 and a box 60 wide give a left of -14, which becomes 0.
    const QRectF box(
        QPointF(std::max(left, magnitude.left()), magnitude.bottom() - size.height() - 2),
        size);
    painter.fillRect(box, panel);
    painter.setPen(textColour);
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}
