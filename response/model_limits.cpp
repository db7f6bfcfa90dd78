/*
 * Shades both plots above the frequency where the model stops holding, writes the reason there,
 * and draws a dotted line for each drive's safe-above frequency. LimitShade alone decides whether
 * the limit falls in the range; LimitReasonBox asks it first, so the reason is not shown without a
 * shade.
 */
#include "response/model_limits.h"

#include <QPainter>
#include <algorithm>

std::optional<QRectF> LimitShade(const QRectF& plot, const FrequencyAxis& axis,
                                 const ModelLimits& limits) {
    // The negated less-than also turns away a NaN limit, along with one at or beyond the axis's
    // end.
    if (!limits.validBelowHz || !(*limits.validBelowHz < axis.to)) {
        return std::nullopt;
    }
    // A limit below the range shades the whole plot: 5 Hz on an axis from 10 to 1000 starts at the
    // plot's left edge.
    const double left =
        *limits.validBelowHz > axis.from ? axis.x(*limits.validBelowHz) : plot.left();
    return QRectF(QPointF(left, plot.top()), plot.bottomRight());
}

std::optional<QRectF> LimitReasonBox(const TextMeasures& metrics, const QRectF& magnitude,
                                     const FrequencyAxis& axis,
                                     const ModelLimits& limits) {
    if (!LimitShade(magnitude, axis, limits)) {
        return std::nullopt;
    }
    // At the plot's bottom right, under the peaks.
    const double pad = metrics.averageCharWidth();
    const QSizeF size(metrics.horizontalAdvance(limits.reason) + 2 * pad,
                      metrics.height());
    // A reason too wide for the plot keeps its beginning in view.
    return QRectF(
        QPointF(std::max(magnitude.left(), magnitude.right() - size.width() - pad),
                magnitude.bottom() - size.height() * 1.2),
        size);
}

void PaintModelLimits(QPainter& painter, const QRectF& magnitude, const QRectF& phase,
                      const FrequencyAxis& axis, const ModelLimits& limits,
                      const QColor& text, const QColor& panel,
                      const std::array<QColor, 2>& drives, const TextMeasures& metrics) {
    painter.save();
    QColor shade = text;
    shade.setAlphaF(0.08f);
    for (const QRectF& plot : {magnitude, phase}) {
        if (const auto area = LimitShade(plot, axis, limits)) {
            painter.fillRect(*area, shade);
        }
    }
    // After the shade, so that the panel covers it behind the text.
    if (const auto box = LimitReasonBox(metrics, magnitude, axis, limits)) {
        painter.fillRect(*box, panel);
        painter.setPen(text);
        painter.drawText(*box, Qt::AlignCenter, limits.reason);
    }
    for (std::size_t drive = 0; drive < 2; ++drive) {
        const auto& safe = limits.safeAboveHz[drive];
        // Strictly inside the range, so no line falls on a plot's edge.
        if (!safe || !(*safe > axis.from && *safe < axis.to)) {
            continue;
        }
        painter.setPen(QPen(drives[drive], 1, Qt::DotLine));
        const double x = axis.x(*safe);
        painter.drawLine(QPointF(x, magnitude.top()), QPointF(x, phase.bottom()));
    }
    painter.restore();
}
