#include "response/response_chart.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "calc/number_text.h"
#include "calc/response_rows.h"
#include "colour/contrast.h"
#include "response/curve_sampling.h"
#include "response/hover_readout.h"
#include "response/measurement_view.h"
#include "response/readout_steps.h"
#include "widgets/clipped_polyline.h"
#include "widgets/log_axes.h"

namespace {

// The even grid under each curve, and the cursor's step along it.
constexpr int kGridPoints = 1000;
// The |Z| axis spans at most this many decades around the infinite-bar value.
constexpr double kMostDecades = 10;
// The highest place drawn on the |Z| axis, in its heights.
constexpr double kHighestFraction = 2;
// The phase axis reaches past a mass's and a spring's ±90° around its middle so
// their lines stay off its frame.
constexpr double kPhaseReach = 100;
// A mark standing on an earlier one is drawn as a ring this much larger.
constexpr double kRingScale = 1.8;

// The phase panel's middle: an accelerance's phase is an impedance's turned by 90°,
// from 0° to 180°.
double PhaseMiddle(Quantity quantity) {
    return quantity == Quantity::Accelerance ? 90 : 0;
}

QString Number(double value) {
    return QString::fromStdString(TickLabel(value));
}

struct Colours {
    QColor background, text, grid, center, edge, panel;
};

// The highlight for the center and a hue across the wheel for the end, each made to
// stand 3:1 or more off the background, in a light theme and a dark one.
Colours ColoursOf(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    const float hue = highlight.hsvHueF() < 0 ? 0.6f : highlight.hsvHueF();
    const QColor across =
        QColor::fromHsvF(std::fmod(hue + 0.45f, 1.0f),
                         std::max(0.6f, highlight.hsvSaturationF()), highlight.valueF());
    QColor grid = palette.color(QPalette::Text);
    grid.setAlphaF(0.22f);
    // Behind a label over the curves: the background, a little see-through.
    QColor panel = base;
    panel.setAlphaF(0.85f);
    return {base,
            palette.color(QPalette::Text),
            grid,
            StandingOut(highlight, {base}, 3.0),
            StandingOut(across, {base}, 3.0),
            panel};
}

const QColor& ColourOf(const Colours& colours, Drive drive) {
    return drive == Drive::Center ? colours.center : colours.edge;
}

// A line cut to the plot: an SVG file carries no clip of the painter's.
void DrawClipped(QPainter& painter, const QPolygonF& line, const QRectF& plot) {
    for (const QPolygonF& part : ClippedPolyline(line, plot)) {
        painter.drawPolyline(part);
    }
}

// A curve through the points, broken where one is missing, inside the plot. The
// points that fall into one half-pixel column are thinned to the first, the lowest,
// the highest and the last: the same line, from a few points a column, however
// densely it was sampled. Each step takes at least one point, so that it ends
// whatever the points hold.
void DrawThinned(QPainter& painter, const std::vector<std::optional<QPointF>>& points,
                 const QRectF& plot) {
    QPolygonF line;
    const auto flush = [&] {
        DrawClipped(painter, line, plot);
        line.clear();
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

// Where a value stands on the magnitude axis from `low` to `high`, as a fraction of it.
double MagnitudeFraction(double value, double low, double high, bool levels) {
    return value == HUGE_VAL ? kHighestFraction
           : levels          ? (value - low) / (high - low)
           : value > 0       ? LogFraction(value, low, high)
                             : -1.0;
}

// A line on the pixel grid stays one pixel wide at every scale.
double Crisp(double position) {
    return std::floor(position) + 0.5;
}

}  // namespace

struct ResponseChart::Layout {
    QRectF magnitude, phase;
    double from, to, low, high;
    bool levels;         // the magnitude axis linear, in dB
    double phaseMiddle;  // degrees

    double x(double frequency) const { return xAt(LogFraction(frequency, from, to)); }
    double xAt(double fraction) const {
        return magnitude.left() + fraction * magnitude.width();
    }
    double yMagnitude(double value) const {
        return yMagnitudeAt(MagnitudeFraction(value, low, high, levels));
    }
    // A value far above the axis is held just above it: the painter is given places
    // near the plot only, and the line into the plot keeps its slope within a pixel.
    double yMagnitudeAt(double fraction) const {
        return magnitude.bottom() -
               std::clamp(fraction, -0.01, kHighestFraction) * magnitude.height();
    }
    // A phase is drawn within half a turn of the panel's middle, where it is continuous.
    double yPhase(double degrees) const {
        const double off = std::remainder(degrees - phaseMiddle, 360.0);
        return phase.center().y() - off / kPhaseReach * phase.height() / 2;
    }
};

ResponseChart::ResponseChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setAccessibleName(tr("Frequency response chart"));
}

void ResponseChart::setResponse(const ChartMember& member, double from, double to,
                                ImpedanceUnit unit) {
    m_member = member;
    m_from = from;
    m_to = to;
    m_unit = unit;
    m_message.clear();
    std::vector<double> frequencies;
    const std::vector<DriveImpedances> impedances =
        sweep(member, from, to, unit, frequencies);
    double low = HUGE_VAL, high = 0;
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        Curve& curve = m_curves[static_cast<int>(drive)];
        curve.frequencies = frequencies;
        curve.impedances.clear();
        curve.values.clear();
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            const double f = frequencies[i];
            curve.impedances.push_back(impedances[i][static_cast<int>(drive)]);
            curve.values.push_back(QuantityOfImpedance(
                member, f, drive, curve.impedances.back(), m_shown.quantity));
            if (const auto& v = curve.values.back();
                v && std::abs(*v) > 0 && std::isfinite(std::abs(*v))) {
                low = std::min(low, std::abs(*v));
                high = std::max(high, std::abs(*v));
            }
        }
    }
    setAxisRange(low, high);
    setGeometry();
    emit marksNoteChanged(marksNote(marks()));
    if (!(m_cursor >= from && m_cursor <= to)) {
        m_cursor = ShortFrequencyNear(LogValueAt(0.5, from, to), 1e-4);
    }
    moveCursorTo(m_cursor);
}

// Sets the peaks; one evaluation of the model serves both drives.
std::vector<DriveImpedances> ResponseChart::sweep(const ChartMember& member, double from,
                                                  double to, ImpedanceUnit unit,
                                                  std::vector<double>& frequencies) {
    std::vector<DriveImpedances> impedances;
    if (const auto* bar = std::get_if<FiniteBar>(&member.model)) {
        const BarSweep& kept = barSweep(member, *bar, from, to);
        m_peaks = BarPeaksRescaled(*bar, kept.peaks);
        frequencies = kept.frequencies;
        impedances.reserve(frequencies.size());
        for (const ResponseFactors& factors : kept.factors) {
            impedances.push_back({Impedance(*bar, factors, Drive::Center, unit),
                                  Impedance(*bar, factors, Drive::Edge, unit)});
        }
        return impedances;
    }
    m_peaks = ChartPeaks(member, from, to);
    frequencies = CurveFrequencies(member, from, to, kGridPoints, m_peaks);
    impedances.reserve(frequencies.size());
    for (const double f : frequencies) {
        impedances.push_back(MemberImpedances(member, f, unit));
    }
    return impedances;
}

const ResponseChart::BarSweep& ResponseChart::barSweep(const ChartMember& member,
                                                       const FiniteBar& bar, double from,
                                                       double to) {
    if (m_barSweep && m_barSweep->wave == member.wave &&
        AlikeButForArea(m_barSweep->bar, bar) && m_barSweep->from == from &&
        m_barSweep->to == to) {
        return *m_barSweep;
    }
    BarSweep& kept = m_barSweep.emplace(BarSweep{member.wave, bar, from, to, {}, {}, {}});
    kept.peaks = ChartPeaks(member, from, to);
    kept.frequencies = CurveFrequencies(member, from, to, kGridPoints, kept.peaks);
    for (const double f : kept.frequencies) {
        kept.factors.push_back(FactorsAt(bar, f));
    }
    return kept;
}

void ResponseChart::setGeometry() {
    const std::vector<double>& frequencies = m_curves[0].frequencies;
    if (m_geometry.xFrequencies != frequencies || m_geometry.xFrom != m_from ||
        m_geometry.xTo != m_to) {
        m_geometry.x.clear();
        for (const double f : frequencies) {
            m_geometry.x.push_back(LogFraction(f, m_from, m_to));
        }
        m_geometry.xFrequencies = frequencies;
        m_geometry.xFrom = m_from;
        m_geometry.xTo = m_to;
    }
    for (int drive = 0; drive < 2; ++drive) {
        const Curve& curve = m_curves[drive];
        Geometry::Drive& at = m_geometry.drives[drive];
        at = {};
        for (const auto& v : curve.values) {
            const double value = v ? AxisValue(m_shown, std::abs(*v), m_unit) : NAN;
            at.shown.push_back(
                std::isfinite(value)
                    ? MagnitudeFraction(value, m_low, m_high, m_shown.decibels)
                    : NAN);
            at.phaseDegrees.push_back(v && std::abs(*v) > 0 ? PhaseDegrees(*v) : NAN);
        }
    }
}

// Around the curves, at most kMostDecades around the infinite member's values.
void ResponseChart::setAxisRange(double low, double high) {
    double infiniteLow = HUGE_VAL, infiniteHigh = 0;
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        for (const double f : {m_from, m_to}) {
            const double value = QuantityMagnitude(
                m_shown.quantity,
                std::abs(InfiniteMemberImpedance(*m_member, drive, m_unit, f)), f);
            infiniteLow = std::min(infiniteLow, value);
            infiniteHigh = std::max(infiniteHigh, value);
        }
    }
    const double reach = std::pow(10.0, kMostDecades / 2);
    low = std::max(std::min(low, infiniteLow), infiniteLow / reach);
    high = std::min(std::max(high, infiniteHigh), infiniteHigh * reach);
    LogRange range = DecadesAround(low, high);
    if (m_member->wave != MemberWave::Longitudinal) {
        // A beam's and a shaft's antiresonances stand near the top, each marked: two
        // decades above them leave the legend a corner clear of the marks.
        range.high *= 100;
    }
    m_low = range.low;
    m_high = range.high;
    if (m_shown.decibels) {
        const LevelRange levels = LevelsAround(AxisValue(m_shown, range.low, m_unit),
                                               AxisValue(m_shown, range.high, m_unit));
        m_low = levels.low;
        m_high = levels.high;
    }
}

void ResponseChart::setQuantity(ChartQuantity shown) {
    m_shown = shown;
    if (m_member) {
        setResponse(*m_member, m_from, m_to, m_unit);
    } else {
        update();
    }
}

double ResponseChart::infiniteBarValue(Drive drive, double frequency) const {
    return AxisValue(m_shown,
                     QuantityMagnitude(m_shown.quantity,
                                       std::abs(InfiniteMemberImpedance(
                                           *m_member, drive, m_unit, frequency)),
                                       frequency),
                     m_unit);
}

void ResponseChart::setMessage(const QString& message) {
    m_member.reset();
    m_hover.reset();
    m_message = message;
    for (Curve& curve : m_curves) {
        curve = {};
    }
    m_geometry = {};
    setAccessibleDescription(message);
    emit readoutChanged(message);
    update();
}

const ResponseChart::Curve& ResponseChart::curve(Drive drive) const {
    return m_curves[static_cast<int>(drive)];
}

// A beam's or a shaft's: its formula in the quantity, and the number where it holds
// one over the range.
QString ResponseChart::infiniteMemberLabel(Drive drive) const {
    const bool center = drive == Drive::Center;
    const bool beam = m_member->wave == MemberWave::Bending;
    const QString impedance =
        beam
            ? (center ? QStringLiteral("2(1+j)m′c_B") : QStringLiteral("(1+j)m′c_B/2"))
            : (center ? QStringLiteral("2√(GJ_T ρI_p)") : QStringLiteral("√(GJ_T ρI_p)"));
    const QString formula = m_shown.quantity == Quantity::Impedance ? impedance
                            : m_shown.quantity == Quantity::Mobility
                                ? QStringLiteral("1/(%1)").arg(impedance)
                                : QStringLiteral("jω/(%1)").arg(impedance);
    const QString where =
        beam ? (center ? tr("infinite beam, center") : tr("free end"))
             : (center ? tr("infinite shaft, center") : tr("semi-infinite shaft, end"));
    if (beam) {
        // Growing as sqrt(f), falling for a mobility: no one number.
        const QString growth = m_shown.quantity == Quantity::Mobility
                                   ? QStringLiteral("∝ 1/√f")
                                   : QStringLiteral("∝ √f");
        return tr("%1 %2, %3").arg(formula, growth, where);
    }
    if (m_shown.quantity == Quantity::Accelerance) {
        return tr("%1 %2, %3").arg(formula, QStringLiteral("∝ f"), where);
    }
    return tr("%1 = %2 %3, %4")
        .arg(formula, Number(infiniteBarValue(drive, m_to)),
             ValueUnit(m_shown, m_unit, moment()), where);
}

QString ResponseChart::infiniteBarLabel(Drive drive) const {
    if (!m_member) {
        return {};
    }
    if (m_member->wave != MemberWave::Longitudinal) {
        return infiniteMemberLabel(drive);
    }
    const bool center = drive == Drive::Center;
    if (m_shown.quantity == Quantity::Accelerance) {
        // Rising with frequency: no one number.
        return center ? tr("jω/(2ρcA), infinite bar, center")
                      : tr("jω/(ρcA), infinite bar, end");
    }
    const QString value = Number(infiniteBarValue(drive, m_to));
    const QString unit = ValueUnit(m_shown, m_unit, moment());
    if (m_shown.quantity == Quantity::Mobility) {
        return center ? tr("1/(2ρcA) = %1 %2, infinite bar, center").arg(value, unit)
                      : tr("1/(ρcA) = %1 %2, infinite bar, end").arg(value, unit);
    }
    return center ? tr("2ρcA = %1 %2, infinite bar, center").arg(value, unit)
                  : tr("ρcA = %1 %2, infinite bar, end").arg(value, unit);
}

QString ResponseChart::readout() const {
    if (!m_member) {
        return m_message;
    }
    // Every digit of the frequency evaluated, so that two places never read alike.
    QString text =
        tr("Frequency: %1 Hz").arg(QString::fromStdString(ShortestText(m_cursor)));
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        const QString name = drive == Drive::Center ? tr("Center") : tr("End");
        const auto z = QuantityAt(*m_member, m_cursor, drive, m_unit, m_shown.quantity);
        if (!z && m_shown.quantity == Quantity::Impedance &&
            MemberImpedanceIsInfinite(*m_member, m_cursor, drive)) {
            text += QLatin1Char('\n') +
                    tr("%1: infinite (an antiresonance without loss)").arg(name);
            continue;
        }
        const double value = z ? AxisValue(m_shown, std::abs(*z), m_unit) : NAN;
        if (!std::isfinite(value)) {
            text += QLatin1Char('\n') + tr("%1: beyond the range of numbers").arg(name);
            continue;
        }
        text += QLatin1Char('\n') +
                tr("%1: %2 = %3 %4, phase %5°, real %6, imaginary %7")
                    .arg(name, MagnitudeSymbol(m_shown.quantity), Number(value),
                         ValueUnit(m_shown, m_unit, moment()), Number(PhaseDegrees(*z)),
                         Number(z->real()), Number(z->imag()));
    }
    if (m_measurement && moment()) {
        // A measured force's impedance has no place on a shaft's moments.
        return text + QLatin1Char('\n') +
               tr("Measured: a force's impedance, not drawn over a shaft's moments");
    }
    return text + MeasurementReadout(m_measurement, m_cursor, m_unit);
}

void ResponseChart::moveCursorTo(double frequency) {
    m_cursor = std::clamp(frequency, m_from, m_to);
    const QString text = readout();
    setAccessibleDescription(text + QLatin1Char('\n') + peakKeysHint());
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    emit readoutChanged(text);
    update();
}

void ResponseChart::keyPressEvent(QKeyEvent* event) {
    if (!m_member) {
        QWidget::keyPressEvent(event);
        return;
    }
    // One step of the grid, as a fraction of the axis: a ratio of the range's ends
    // may lie beyond a double's range.
    const double step = 1.0 / (kGridPoints - 1);
    const double at = LogFraction(m_cursor, m_from, m_to);
    const double tenthOfADecade = std::pow(10.0, 0.1);
    // A short number within a tenth of a step: each step still moves on.
    const double near = step * (std::log(m_to) - std::log(m_from)) / 10;
    const auto stepTo = [&](double fraction) {
        moveCursorTo(ShortFrequencyNear(
            LogValueAt(std::clamp(fraction, 0.0, 1.0), m_from, m_to), near));
    };
    if (event->modifiers() & Qt::ControlModifier) {
        const auto peak = event->key() == Qt::Key_Right  ? NextPeak(m_peaks, m_cursor)
                          : event->key() == Qt::Key_Left ? PreviousPeak(m_peaks, m_cursor)
                                                         : std::nullopt;
        if (peak) {
            moveCursorTo(*peak);
            return;
        }
    }
    switch (event->key()) {
        case Qt::Key_Left:
            stepTo(at - step);
            break;
        case Qt::Key_Right:
            stepTo(at + step);
            break;
        case Qt::Key_PageDown:
            moveCursorTo(ShortFrequencyNear(m_cursor / tenthOfADecade, 1e-4));
            break;
        case Qt::Key_PageUp:
            moveCursorTo(ShortFrequencyNear(m_cursor * tenthOfADecade, 1e-4));
            break;
        case Qt::Key_Home:
            moveCursorTo(m_from);
            break;
        case Qt::Key_End:
            moveCursorTo(m_to);
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

// The short frequency within half a pixel of the place.
double ResponseChart::frequencyUnder(double x) const {
    const Layout layout = layoutIn(rect());
    const double width = std::max(layout.magnitude.width(), 1.0);
    const double fraction = (x - layout.magnitude.left()) / width;
    return ShortFrequencyNear(LogValueAt(std::clamp(fraction, 0.0, 1.0), m_from, m_to),
                              0.5 / width * (std::log(m_to) - std::log(m_from)));
}

// Hovering shows the mouse's own readout; the keyboard's stays where it was put.
void ResponseChart::mouseMoveEvent(QMouseEvent* event) {
    if (!m_member) {
        return;
    }
    m_hover = frequencyUnder(event->position().x());
    update();
}

void ResponseChart::mousePressEvent(QMouseEvent* event) {
    if (m_member && event->button() == Qt::LeftButton) {
        moveCursorTo(frequencyUnder(event->position().x()));
        return;
    }
    QWidget::mousePressEvent(event);
}

void ResponseChart::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    m_hover.reset();
    update();
}

QString ResponseChart::peakKeysHint() const {
    return tr("Ctrl+Right and Ctrl+Left: the next and the previous peak.");
}

QString ResponseChart::hoverReadout() const {
    if (!m_member || !m_hover) {
        return {};
    }
    QStringList magnitudes;
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        const auto v = QuantityAt(*m_member, *m_hover, drive, m_unit, m_shown.quantity);
        const double value = v ? AxisValue(m_shown, std::abs(*v), m_unit) : HUGE_VAL;
        magnitudes << (std::isfinite(value) ? Number(value) : QStringLiteral("∞"));
    }
    return tr("%1 Hz: center %2, end %3 %4")
        .arg(QString::fromStdString(ShortestText(*m_hover)), magnitudes[0], magnitudes[1],
             ValueUnit(m_shown, m_unit, moment()));
}

void ResponseChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ResponseChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

QSize ResponseChart::sizeHint() const {
    const int line = fontMetrics().height();
    return {line * 44, line * 28};
}

QSize ResponseChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {line * 24, line * 17};
}

ResponseChart::Layout ResponseChart::layoutIn(const QRectF& area) const {
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const double left = metrics.horizontalAdvance(QStringLiteral("1e+05")) + line * 2;
    const double right = metrics.horizontalAdvance(QStringLiteral("1e+05")) / 2 +
                         metrics.averageCharWidth();
    const QRectF plots = area.adjusted(left, line * 0.8, -right, -line * 2.8);
    const double gap = line * 1.2;
    const double phaseHeight = (plots.height() - gap) * 0.28;
    Layout layout;
    layout.magnitude = QRectF(plots.left(), plots.top(), plots.width(),
                              plots.height() - gap - phaseHeight);
    layout.phase =
        QRectF(plots.left(), plots.bottom() - phaseHeight, plots.width(), phaseHeight);
    layout.from = m_from;
    layout.to = m_to;
    layout.low = m_low;
    layout.high = m_high;
    layout.levels = m_shown.decibels;
    layout.phaseMiddle = PhaseMiddle(m_shown.quantity);
    return layout;
}

void ResponseChart::setLimits(ModelLimits limits) {
    m_limits = std::move(limits);
    update();
}

FrequencyAxis ResponseChart::axisOf(const Layout& layout) const {
    return {[layout](double f) { return layout.x(f); }, m_from, m_to};
}

std::optional<QRectF> ResponseChart::limitShade() const {
    const Layout layout = layoutIn(rect());
    return LimitShade(layout.magnitude, axisOf(layout), m_limits);
}

std::optional<QRectF> ResponseChart::limitReasonBox() const {
    const Layout layout = layoutIn(rect());
    return LimitReasonBox(font(), layout.magnitude, axisOf(layout), m_limits);
}

std::pair<QRectF, QRectF> ResponseChart::plotsIn(const QRectF& area) const {
    const Layout layout = layoutIn(area);
    return {layout.magnitude, layout.phase};
}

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
        const double margin = QFontMetricsF(font()).height();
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
                     colours.text, colours.panel, {colours.center, colours.edge});
    paintMagnitudes(painter, layout);
    paintPhases(painter, layout);
    paintMarks(painter, layout);
    const Overlays overlays = overlaysIn(layout, inkIn(layout));
    paintInfiniteBarLabels(painter, overlays);
    paintLegend(painter, layout, overlays.legend);
    painter.restore();
}

void ResponseChart::paintFrequencyAxis(QPainter& painter, const Layout& layout) const {
    const Colours colours = ColoursOf(palette());
    const QFontMetricsF metrics(font());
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

void ResponseChart::paintMagnitudes(QPainter& painter, const Layout& layout) const {
    const Colours colours = ColoursOf(palette());
    const QFontMetricsF metrics(font());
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
    painter.setPen(QPen(colours.text, 1));
    painter.drawRect(plot);
    painter.save();
    painter.translate(plot.left() - metrics.horizontalAdvance(QStringLiteral("1e+05")) -
                          metrics.height() * 0.9,
                      plot.center().y());
    painter.rotate(-90);
    const QString title = magnitudeAxisTitle();
    painter.drawText(QPointF(-metrics.horizontalAdvance(title) / 2, 0), title);
    painter.restore();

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
        const std::vector<double>& shown =
            m_geometry.drives[static_cast<int>(drive)].shown;
        std::vector<std::optional<QPointF>> points;
        points.reserve(shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            points.push_back(std::isnan(shown[i])
                                 ? std::nullopt
                                 : PointAt(layout.xAt(m_geometry.x[i]),
                                           layout.yMagnitudeAt(shown[i])));
        }
        painter.setPen(CurvePen(colour, painter));
        DrawThinned(painter, points, inside);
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
    const QFontMetricsF metrics(font());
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
    painter.setPen(QPen(colours.text, 1));
    painter.drawRect(plot);
    painter.save();
    painter.translate(plot.left() - metrics.horizontalAdvance(QStringLiteral("1e+05")) -
                          metrics.height() * 0.9,
                      plot.center().y());
    painter.rotate(-90);
    const QString title = tr("Phase (°)");
    painter.drawText(QPointF(-metrics.horizontalAdvance(title) / 2, 0), title);
    painter.restore();
    const QRectF inside = plot.adjusted(-1, -1, 1, 1);
    painter.save();
    painter.setClipRect(inside);
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        const std::vector<double>& degrees =
            m_geometry.drives[static_cast<int>(drive)].phaseDegrees;
        std::vector<std::optional<QPointF>> points;
        points.reserve(degrees.size());
        for (std::size_t i = 0; i < degrees.size(); ++i) {
            points.push_back(std::isnan(degrees[i]) ? std::nullopt
                                                    : PointAt(layout.xAt(m_geometry.x[i]),
                                                              layout.yPhase(degrees[i])));
        }
        painter.setPen(CurvePen(ColourOf(colours, drive), painter));
        DrawThinned(painter, points, inside);
    }
    painter.restore();
}

void ResponseChart::paintInfiniteBarLabels(QPainter& painter,
                                           const Overlays& overlays) const {
    const Colours colours = ColoursOf(palette());
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        const Placed& label = overlays.labels[static_cast<int>(drive)];
        painter.fillRect(label.box, colours.panel);
        painter.setPen(ColourOf(colours, drive));
        painter.drawText(label.box, Qt::AlignCenter, labelForms(drive)[label.size]);
    }
}

// Each where it covers the least: the legend first, in a corner, then the labels,
// which keep off it.
ResponseChart::Overlays ResponseChart::overlaysIn(const Layout& layout,
                                                  ChartInk ink) const {
    Overlays overlays;
    overlays.legend = legendBoxIn(layout, ink);
    ink.boxes.push_back(overlays.legend.box);
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        Placed& label = overlays.labels[static_cast<int>(drive)];
        label = labelBoxIn(layout, drive, ink);
        ink.boxes.push_back(label.box);
    }
    return overlays;
}

// On one line, or where that finds no room, the value above what it is.
std::vector<QString> ResponseChart::labelForms(Drive drive) const {
    const QString line = infiniteBarLabel(drive);
    std::vector<QString> forms{line};
    if (const qsizetype comma = line.indexOf(QStringLiteral(", ")); comma > 0) {
        forms.push_back(line.left(comma) + QLatin1Char('\n') + line.mid(comma + 2));
    }
    return forms;
}

Placed ResponseChart::labelBoxIn(const Layout& layout, Drive drive,
                                 const ChartInk& ink) const {
    const QFontMetricsF metrics(font());
    std::vector<QSizeF> sizes;
    for (const QString& form : labelForms(drive)) {
        sizes.push_back(metrics.size(0, form) + QSizeF(metrics.averageCharWidth(), 0));
    }
    // On the side away from the other drive's line: a mobility's center line is the
    // lower.
    const Drive other = drive == Drive::Center ? Drive::Edge : Drive::Center;
    const bool above = infiniteBarValue(drive, m_to) > infiniteBarValue(other, m_to) ||
                       (infiniteBarValue(drive, m_to) == infiniteBarValue(other, m_to) &&
                        drive == Drive::Center);
    const QRectF inner = layout.magnitude.adjusted(metrics.averageCharWidth(), 0,
                                                   -metrics.averageCharWidth(), 0);
    // Beside its line where the label stands, level or sloping.
    const QRectF& plot = layout.magnitude;
    const auto y = [&](double x) {
        const double fraction = std::clamp((x - plot.left()) / plot.width(), 0.0, 1.0);
        return layout.yMagnitude(
            infiniteBarValue(drive, LogValueAt(fraction, m_from, m_to)));
    };
    return LabelBeside(inner, sizes, y, above, ink);
}

QRectF ResponseChart::infiniteBarLabelBox(Drive drive) const {
    if (!m_member) {
        return {};
    }
    const Layout layout = layoutIn(rect());
    return overlaysIn(layout, inkIn(layout)).labels[static_cast<int>(drive)].box;
}

namespace {

double MarkSize(const QFont& font) {
    return QFontMetricsF(font).height() * 0.3;
}

}  // namespace

PeakMarks ResponseChart::marksIn(const Layout& layout) const {
    return MarkedPeaks(m_peaks, m_from, m_to, layout.magnitude.width(),
                       2 * MarkSize(font()));
}

PeakMarks ResponseChart::marks() const {
    return marksIn(layoutIn(rect()));
}

QString ResponseChart::marksNote(const PeakMarks& marks) const {
    if (marks.stride == 1) {
        return {};
    }
    return tr("Marks thinned evenly so as not to touch: one in %1 shown")
        .arg(marks.stride);
}

std::vector<ResponseChart::Mark> ResponseChart::marksAt(const Layout& layout) const {
    const double size = MarkSize(font());
    const QRectF& plot = layout.magnitude;
    std::vector<Mark> marks;
    for (const Peak& peak : marksIn(layout).marked) {
        const double value = AxisValue(
            m_shown,
            QuantityMagnitude(
                m_shown.quantity,
                m_unit == ImpedanceUnit::NSecPerM ? peak.magnitudeSi : peak.magnitude,
                peak.frequencyHz),
            m_unit);
        // A peak beyond the axis (or infinite, or zero) is marked at its edge.
        const double y = layout.yMagnitude(value);
        const QPointF at(layout.x(peak.frequencyHz),
                         std::clamp(y, plot.top(), plot.bottom()));
        const bool ring = std::any_of(marks.begin(), marks.end(), [&](const Mark& mark) {
            return (mark.box.center() - at).manhattanLength() < size;
        });
        const double half = ring ? size * kRingScale : size;
        // A ring reaches no further past the plot than a mark does.
        const QRectF room =
            plot.adjusted(half - size, half - size, size - half, size - half);
        const QPointF middle(std::clamp(at.x(), room.left(), room.right()),
                             std::clamp(at.y(), room.top(), room.bottom()));
        marks.push_back({peak,
                         QRectF(middle.x() - half, middle.y() - half, 2 * half, 2 * half),
                         ring});
    }
    return marks;
}

std::vector<ResponseChart::Mark> ResponseChart::markBoxes() const {
    return m_member ? marksAt(layoutIn(rect())) : std::vector<Mark>{};
}

bool ResponseChart::anyRing(const Layout& layout) const {
    const std::vector<Mark> marks = marksAt(layout);
    return std::any_of(marks.begin(), marks.end(), [](const Mark& m) { return m.ring; });
}

// A mark standing on an earlier one is a larger ring around it, unfilled, so both show.
void ResponseChart::paintMarks(QPainter& painter, const Layout& layout) const {
    const Colours colours = ColoursOf(palette());
    const double size = MarkSize(font()) * kRingScale;
    painter.save();
    painter.setClipRect(layout.magnitude.adjusted(-size, -size, size, size));
    for (const Mark& mark : marksAt(layout)) {
        const Drive drive =
            mark.peak.drive == PeakDrive::Center ? Drive::Center : Drive::Edge;
        painter.setPen(QPen(ColourOf(colours, drive), 1.5));
        painter.setBrush(mark.ring ? QBrush(Qt::NoBrush) : QBrush(colours.background));
        mark.peak.kind == PeakKind::Resonance ? painter.drawEllipse(mark.box)
                                              : painter.drawRect(mark.box);
    }
    painter.restore();
}

// The curves as drawn, the dashed lines and the marks.
ChartInk ResponseChart::inkIn(const Layout& layout) const {
    ChartInk ink;
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        const std::vector<double>& shown =
            m_geometry.drives[static_cast<int>(drive)].shown;
        QPolygonF line;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!std::isnan(shown[i])) {
                line.push_back(
                    QPointF(layout.xAt(m_geometry.x[i]), layout.yMagnitudeAt(shown[i])));
            } else if (!line.empty()) {
                ink.lines.push_back(std::exchange(line, {}));
            }
        }
        if (!line.empty()) {
            ink.lines.push_back(line);
        }
        ink.guides.push_back(
            QPolygonF{QPointF(layout.magnitude.left(),
                              layout.yMagnitude(infiniteBarValue(drive, m_from))),
                      QPointF(layout.magnitude.right(),
                              layout.yMagnitude(infiniteBarValue(drive, m_to)))});
    }
    for (const Mark& mark : marksAt(layout)) {
        ink.marks.push_back(mark.box);
    }
    // The legend and the labels keep off the limit's reason.
    if (const auto reason =
            LimitReasonBox(font(), layout.magnitude, axisOf(layout), m_limits)) {
        ink.boxes.push_back(*reason);
    }
    return ink;
}

ChartInk ResponseChart::ink() const {
    return m_member ? inkIn(layoutIn(rect())) : ChartInk{};
}

void ResponseChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit marksNoteChanged(marksNote(marks()));
}

namespace {

// An entry of the legend: a drive's line before its words, or words alone.
struct LegendEntry {
    std::optional<Drive> drive;
    QString text;
};
// A row of entries; a row that wraps is held to the width of the others.
struct LegendRow {
    std::vector<LegendEntry> entries;
    bool wraps = false;
};
using LegendForm = std::vector<LegendRow>;

// The legend in rows, from the widest (the marks on one row) to the tallest (each
// entry on its own, the ring's words wrapped), for a plot with no corner free.
std::vector<LegendForm> LegendForms(const QString& center, const QString& end,
                                    const QString& infiniteMember, bool ring) {
    const LegendRow drives[] = {{{{Drive::Center, center}}}, {{{Drive::Edge, end}}}};
    const LegendEntry resonance{std::nullopt, ResponseChart::tr("○ resonance")};
    const LegendEntry antiresonance{std::nullopt, ResponseChart::tr("□ antiresonance")};
    const LegendEntry infinite{std::nullopt, infiniteMember};
    const std::vector<std::vector<LegendRow>> marks = {
        {{{resonance, antiresonance, infinite}}},
        {{{resonance, antiresonance}}, {{infinite}}},
        {{{resonance}}, {{antiresonance}}, {{infinite}}}};
    const LegendEntry both{std::nullopt,
                           ResponseChart::tr("◯ around a mark: both drives at one peak")};
    std::vector<LegendForm> forms;
    for (const std::vector<LegendRow>& rows : marks) {
        LegendForm form(std::begin(drives), std::end(drives));
        form.insert(form.end(), rows.begin(), rows.end());
        if (ring) {
            form.push_back({{both}, forms.size() > 0});
        }
        forms.push_back(form);
    }
    return forms;
}

double EntryWidth(const LegendEntry& entry, const QFontMetricsF& metrics) {
    return (entry.drive ? metrics.height() * 2 : 0) +
           metrics.horizontalAdvance(entry.text);
}

double Separation(const QFontMetricsF& metrics) {
    return metrics.horizontalAdvance(QStringLiteral("   "));
}

// The width of the words: the widest row that does not wrap.
double FormWidth(const LegendForm& form, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const LegendRow& row : form) {
        double width = -Separation(metrics);
        for (const LegendEntry& entry : row.entries) {
            width += EntryWidth(entry, metrics) + Separation(metrics);
        }
        widest = row.wraps ? widest : std::max(widest, width);
    }
    return widest;
}

double RowHeight(const LegendRow& row, double width, const QFontMetricsF& metrics) {
    if (!row.wraps) {
        return metrics.height();
    }
    return metrics
        .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap,
                      row.entries.front().text)
        .height();
}

QSizeF LegendSize(const LegendForm& form, const QFontMetricsF& metrics) {
    const double line = metrics.height();
    const double width = FormWidth(form, metrics);
    double height = line * 0.2;
    for (const LegendRow& row : form) {
        height += RowHeight(row, width, metrics) + line * 0.1;
    }
    return {width + line * 0.6, height};
}

void PaintLegendForm(QPainter& painter, const QRectF& box, const LegendForm& form,
                     const Colours& colours, const QFontMetricsF& metrics) {
    const double line = metrics.height();
    const double width = FormWidth(form, metrics);
    painter.fillRect(box, colours.panel);
    QPointF at = box.topLeft() + QPointF(line * 0.3, line * 0.2);
    for (const LegendRow& row : form) {
        const double height = RowHeight(row, width, metrics);
        double x = at.x();
        for (const LegendEntry& entry : row.entries) {
            if (entry.drive) {
                painter.setPen(QPen(ColourOf(colours, *entry.drive), 2));
                painter.drawLine(QPointF(x, at.y() + line / 2),
                                 QPointF(x + line * 1.6, at.y() + line / 2));
                x += line * 2;
            }
            painter.setPen(colours.text);
            painter.drawText(QRectF(x, at.y(), at.x() + width - x, height),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, entry.text);
            x += metrics.horizontalAdvance(entry.text) + Separation(metrics);
        }
        at.ry() += height + line * 0.1;
    }
}

}  // namespace

QString ResponseChart::legendText(Drive drive) const {
    const bool center = drive == Drive::Center;
    if (moment()) {
        return center ? tr("Moment at the center") : tr("Moment at the end");
    }
    return center ? tr("Force at the center") : tr("Force at the end");
}

QString ResponseChart::infiniteText() const {
    const MemberWave wave = m_member ? m_member->wave : MemberWave::Longitudinal;
    return wave == MemberWave::Bending   ? tr("- - infinite beam")
           : wave == MemberWave::Torsion ? tr("- - infinite shaft")
                                         : tr("- - infinite bar");
}

Placed ResponseChart::legendBoxIn(const Layout& layout, const ChartInk& ink) const {
    return QuietestCorner(layout.magnitude, legendSizes(anyRing(layout)),
                          QFontMetricsF(font()).height() * 0.3, ink);
}

const std::vector<QSizeF>& ResponseChart::legendSizes(bool ring) const {
    const QStringList words{legendText(Drive::Center), legendText(Drive::Edge),
                            infiniteText(), ring ? QStringLiteral("ring") : QString()};
    if (!m_legendSizes || m_legendSizes->words != words ||
        m_legendSizes->font != font()) {
        const QFontMetricsF metrics(font());
        std::vector<QSizeF> sizes;
        for (const LegendForm& form : LegendForms(words[0], words[1], words[2], ring)) {
            sizes.push_back(LegendSize(form, metrics));
        }
        m_legendSizes = LegendSizes{words, font(), std::move(sizes)};
    }
    return m_legendSizes->sizes;
}

QRectF ResponseChart::legendBox() const {
    if (!m_member) {
        return {};
    }
    const Layout layout = layoutIn(rect());
    return overlaysIn(layout, inkIn(layout)).legend.box;
}

void ResponseChart::paintLegend(QPainter& painter, const Layout& layout,
                                const Placed& legend) const {
    const std::vector<LegendForm> forms =
        LegendForms(legendText(Drive::Center), legendText(Drive::Edge), infiniteText(),
                    anyRing(layout));
    PaintLegendForm(painter, legend.box, forms[legend.size], ColoursOf(palette()),
                    QFontMetricsF(font()));
}
