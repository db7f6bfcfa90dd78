// The response chart painted: its frame, axes and curves.
#include "response/response_chart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "response/chart_colours.h"
#include "response/hover_readout.h"
#include "response/measurement_view.h"
#include "response/response_chart_layout.h"
#include "widgets/clipped_polyline.h"
#include "widgets/log_axes.h"

namespace {

// A line cut to the plot: an SVG file carries no clip of the painter's.
void DrawClipped(QPainter& painter, const QPolygonF& line, const QRectF& plot) {
    for (const QPolygonF& part : ClippedPolyline(line, plot)) {
        painter.drawPolyline(part);
    }
}

// A curve through the points, broken where one is missing. The points that fall into
// one pixel column are thinned to the first, the lowest, the highest and the last: the
// same line, from a few points a column, however densely it was sampled. Each step
// takes at least one point, so that it ends whatever the points hold.
std::vector<QPolygonF> ThinnedLines(const std::vector<std::optional<QPointF>>& points) {
    std::vector<QPolygonF> lines;
    QPolygonF line;
    const auto flush = [&] {
        if (!line.empty()) {
            lines.push_back(std::exchange(line, {}));
        }
    };
    for (std::size_t i = 0; i < points.size();) {
        if (!points[i]) {
            flush();
            ++i;
            continue;
        }
        const double column = std::floor(points[i]->x());
        std::size_t end = i + 1, low = i, high = i;
        for (;
             end < points.size() && points[end] && std::floor(points[end]->x()) == column;
             ++end) {
            low = points[end]->y() < points[low]->y() ? end : low;
            high = points[end]->y() > points[high]->y() ? end : high;
        }
        for (const std::size_t at :
             {i, std::min(low, high), std::max(low, high), end - 1}) {
            if (line.empty() || line.back() != *points[at]) {
                line.push_back(*points[at]);
            }
        }
        i = end;
    }
    flush();
    return lines;
}

void DrawLines(QPainter& painter, const std::vector<QPolygonF>& lines,
               const QRectF& plot) {
    for (const QPolygonF& line : lines) {
        DrawClipped(painter, line, plot);
    }
}

// A point of a curve, or none where either place is not finite (a magnitude beyond a
// double's range), which a painter cannot draw.
std::optional<QPointF> PointAt(double x, double y) {
    return std::isfinite(x) && std::isfinite(y) ? std::optional(QPointF(x, y))
                                                : std::nullopt;
}

// A curve's line: two device pixels at scale 1 and 1.5, or one logical pixel where
// that is two or more; a cosmetic pen, which the raster engine draws far faster than a
// stroked outline of a line that swings up and down on every pixel.
QPen CurvePen(const QColor& colour, const QPainter& painter) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QPen pen(colour, ratio < 1.75 ? 1.0 : 2.0);
    pen.setCosmetic(true);
    return pen;
}

// A curve's points at `x(fractions[i])` and `y(values[i])`, none where a value is NaN.
template <class X, class Y>
std::vector<std::optional<QPointF>> CurvePoints(const std::vector<double>& fractions,
                                                const std::vector<double>& values, X x,
                                                Y y) {
    std::vector<std::optional<QPointF>> points;
    points.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        points.push_back(std::isnan(values[i]) ? std::nullopt
                                               : PointAt(x(fractions[i]), y(values[i])));
    }
    return points;
}

// A line on the pixel grid stays one pixel wide at every scale.
double Crisp(double position) {
    return std::floor(position) + 0.5;
}

// A plot's frame, and its title turned along the left side, clear of the axis labels.
void PaintFrame(QPainter& painter, const QRectF& plot, const QColor& colour,
                const QString& title, const TextMeasures& metrics) {
    painter.setPen(QPen(colour, 1));
    painter.drawRect(plot);
    painter.save();
    painter.translate(plot.left() - metrics.horizontalAdvance(QStringLiteral("1e+05")) -
                          metrics.height() * 0.9,
                      plot.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(title) / 2, 0), title);
    painter.restore();
}

}  // namespace

void ResponseChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChart(painter, rect());
    const Colours colours = ColoursOf(palette());
    if (m_member) {
        const Layout layout = layoutIn(rect());
        QPen pen(colours.text, 1, Qt::DotLine);
        painter.setPen(pen);
        const double x = Crisp(layout.x(m_cursor));
        painter.drawLine(QPointF(x, layout.magnitude.top()),
                         QPointF(x, layout.phase.bottom()));
        if (m_hover) {
            PaintHoverReadout(painter, layout.magnitude, layout.phase, layout.x(*m_hover),
                              hoverReadout(), colours.text, colours.panel);
        }
    }
}

void ResponseChart::paintChart(QPainter& painter, const QRectF& area) const {
    const Colours colours = ColoursOf(palette());
    painter.save();
    painter.setFont(font());
    painter.fillRect(area, colours.background);
    if (!m_member) {
        painter.setPen(colours.text);
        const double margin = measures().height();
        painter.drawText(area.adjusted(margin, margin, -margin, -margin),
                         Qt::AlignCenter | Qt::TextWordWrap, m_message);
        painter.restore();
        return;
    }
    const Layout layout = layoutIn(area);
    painter.setRenderHint(QPainter::Antialiasing);
    // Nothing is drawn outside the area; with a clip set the raster engine draws the
    // grid's and frames' lines on its fast path, without one pixel by pixel.
    painter.setClipRect(area);
    paintFrequencyAxis(painter, layout);
    PaintModelLimits(painter, layout.magnitude, layout.phase, axisOf(layout), m_limits,
                     colours.text, colours.panel, {colours.center, colours.edge},
                     measures());
    const DrawnLines lines = magnitudeLines(layout);
    paintMagnitudes(painter, layout, lines);
    paintPhases(painter, layout);
    paintMarks(painter, layout);
    const Overlays overlays = overlaysIn(layout, inkIn(layout, lines));
    paintInfiniteBarLabels(painter, overlays);
    paintLegend(painter, layout, overlays.legend);
    painter.restore();
}

void ResponseChart::paintFrequencyAxis(QPainter& painter, const Layout& layout) const {
    const Colours colours = ColoursOf(palette());
    const TextMeasures& metrics = measures();
    double lastRight = -HUGE_VAL;
    for (const LogTick& tick : LogTicks(m_from, m_to)) {
        const double x = Crisp(layout.x(tick.value));
        QColor grid = colours.grid;
        grid.setAlphaF(tick.decade ? grid.alphaF() : grid.alphaF() * 0.5f);
        painter.setPen(QPen(grid, 1));
        for (const QRectF& plot : {layout.magnitude, layout.phase}) {
            painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
        const QString label = Number(tick.value);
        const double width = metrics.horizontalAdvance(label);
        if (tick.labelled && x - width / 2 > lastRight + metrics.averageCharWidth()) {
            painter.setPen(colours.text);
            painter.drawText(
                QPointF(x - width / 2, layout.phase.bottom() + metrics.ascent() +
                                           metrics.height() * 0.2),
                label);
            lastRight = x + width / 2;
        }
    }
    painter.setPen(colours.text);
    const QString title = tr("Frequency (Hz)");
    painter.drawText(
        QPointF(layout.phase.center().x() - metrics.horizontalAdvance(title) / 2,
                layout.phase.bottom() + metrics.height() * 1.3 + metrics.ascent()),
        title);
}

ResponseChart::DrawnLines ResponseChart::magnitudeLines(const Layout& layout) const {
    DrawnLines lines;
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        lines[static_cast<int>(drive)] = ThinnedLines(CurvePoints(
            m_geometry.x, m_geometry.drives[static_cast<int>(drive)].shown,
            [&](double f) { return layout.xAt(f); },
            [&](double v) { return layout.yMagnitudeAt(v); }));
    }
    return lines;
}

void ResponseChart::paintMagnitudes(QPainter& painter, const Layout& layout,
                                    const DrawnLines& lines) const {
    const Colours colours = ColoursOf(palette());
    const TextMeasures& metrics = measures();
    const QRectF& plot = layout.magnitude;
    double lastTop = HUGE_VAL;
    const std::vector<LogTick> ticks =
        m_shown.decibels ? LevelTicks(m_low, m_high) : LogTicks(m_low, m_high);
    for (const LogTick& tick : ticks) {
        const double y = Crisp(layout.yMagnitude(tick.value));
        QColor grid = colours.grid;
        grid.setAlphaF(tick.decade ? grid.alphaF() : grid.alphaF() * 0.5f);
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        const QString label = Number(tick.value);
        if (tick.labelled && y + metrics.height() / 2 < lastTop) {
            painter.setPen(colours.text);
            painter.drawText(QPointF(plot.left() - metrics.horizontalAdvance(label) -
                                         metrics.averageCharWidth(),
                                     y + metrics.ascent() / 2 - metrics.descent() / 2),
                             label);
            lastTop = y - metrics.height() / 2;
        }
    }
    PaintFrame(painter, plot, colours.text, magnitudeAxisTitle(), measures());

    // The lines are cut to the plot, since an SVG file carries no clip; the painter's
    // clip trims, on a raster, what a pen spills past the ends on the pixel grid.
    const QRectF inside = plot.adjusted(-1, -1, 1, 1);
    painter.save();
    painter.setClipRect(inside);
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        const QColor& colour = ColourOf(colours, drive);
        painter.setPen(QPen(colour, 1.5, Qt::DashLine));
        // Straight on the axes: level for a bar's or a shaft's impedance or mobility,
        // rising for an accelerance, sloped as sqrt(f) for a beam.
        DrawClipped(
            painter,
            QPolygonF{
                QPointF(plot.left(), layout.yMagnitude(infiniteBarValue(drive, m_from))),
                QPointF(plot.right(), layout.yMagnitude(infiniteBarValue(drive, m_to)))},
            inside);
        painter.setPen(CurvePen(colour, painter));
        DrawLines(painter, lines[static_cast<int>(drive)], inside);
    }
    PaintMeasurement(painter, palette(), moment() ? std::nullopt : m_measurement, m_unit,
                     inside, [&](double f, double z) {
                         const double shown = AxisValue(
                             m_shown, QuantityMagnitude(m_shown.quantity, z, f), m_unit);
                         return QPointF(layout.x(f), layout.yMagnitude(shown));
                     });
    painter.restore();
}

void ResponseChart::paintPhases(QPainter& painter, const Layout& layout) const {
    const Colours colours = ColoursOf(palette());
    const TextMeasures& metrics = measures();
    const QRectF& plot = layout.phase;
    for (const double off : {-90.0, -45.0, 0.0, 45.0, 90.0}) {
        const double degrees = layout.phaseMiddle + off;
        const double y = Crisp(layout.yPhase(degrees));
        painter.setPen(QPen(colours.grid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        if (off != -45 && off != 45) {
            const QString label = tr("%1°").arg(Number(degrees));
            painter.setPen(colours.text);
            painter.drawText(QPointF(plot.left() - metrics.horizontalAdvance(label) -
                                         metrics.averageCharWidth(),
                                     y + metrics.ascent() / 2 - metrics.descent() / 2),
                             label);
        }
    }
    PaintFrame(painter, plot, colours.text, tr("Phase (°)"), measures());
    const QRectF inside = plot.adjusted(-1, -1, 1, 1);
    painter.save();
    painter.setClipRect(inside);
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        const auto points = CurvePoints(
            m_geometry.x, m_geometry.drives[static_cast<int>(drive)].phaseDegrees,
            [&](double f) { return layout.xAt(f); },
            [&](double degrees) { return layout.yPhase(degrees); });
        painter.setPen(CurvePen(ColourOf(colours, drive), painter));
        DrawLines(painter, ThinnedLines(points), inside);
    }
    painter.restore();
}
