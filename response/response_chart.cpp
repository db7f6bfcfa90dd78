/*
 * Keeps a chart of a member's response at its center and its end: the curves, their axis range,
 * their places in the plots, and a cursor moved by keys and clicks. setResponse passes data
 * through sweep into m_curves, then calls setAxisRange and setGeometry in that order, as the
 * heights need the range. The bar's and the beam's last sweeps are kept, so a new unit or quantity
 * reuses the model's values. Cursor and hover readouts evaluate the model at their own frequency
 * and don't read the curves. An empty m_member means that a message stands in the chart's place.
 */
#include "response/response_chart.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "calc/number_text.h"
#include "calc/response_rows.h"
#include "response/curve_sampling.h"
#include "response/measurement_view.h"
#include "response/readout_steps.h"
#include "response/response_chart_layout.h"
#include "widgets/log_axes.h"

namespace {

// The even grid under each curve, and the cursor's step along it.
constexpr int kGridPoints = 1000;
// The |Z| axis spans at most this many decades around the infinite-bar value.
constexpr double kMostDecades = 10;

// The phase panel's middle: an accelerance's phase is an impedance's turned by 90°,
// from 0° to 180°.
double PhaseMiddle(Quantity quantity) {
    return quantity == Quantity::Accelerance ? 90 : 0;
}

}  // namespace

ResponseChart::ResponseChart(QWidget* parent) : QWidget(parent) {
    // The keys need focus by Tab or click. Without mouse tracking, move events would come only
    // while a button is held, and hovering would show nothing.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setAccessibleName(tr("Frequency response chart"));
}

void ResponseChart::setResponse(const ChartMember& member, double from, double to,
                                ImpedanceUnit unit,
                                const std::vector<Peak>* lowestPeaks) {
    // setQuantity passes *m_member itself, so `member` may be the very object assigned here.
    // Assigning in place keeps the reference valid; a reset() first would leave it dangling. The
    // member is stored before the steps below, which read it from m_member.
    m_member = member;
    m_from = from;
    m_to = to;
    m_unit = unit;
    m_message.clear();
    std::vector<double> frequencies;
    const std::vector<DriveImpedances> impedances =
        sweep(member, from, to, unit, lowestPeaks, frequencies);
    // A beam's |Z| is its unit beam's, kept, times its scales.
    const auto* beam = std::get_if<FiniteBeam>(&member.model);
    // Two factors in one: from the unit beam's impedance to this beam's, and from lbf sec/in, in
    // which the beam's sweep is kept, to the chart's unit. For a bar it isn't used.
    const double beamScale = beam ? BeamScalesOf(beam->beam, beam->length).impedance *
                                        ForceImpedanceIn(1.0, unit).real()
                                  : 0;
    // Any positive finite magnitude replaces these starting values. If there is none, setAxisRange
    // ends up with the infinite member's values alone.
    double low = HUGE_VAL, high = 0;
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        Curve& curve = m_curves[static_cast<int>(drive)];
        curve.frequencies = frequencies;
        curve.impedances.clear();
        curve.values.clear();
        curve.magnitudes.clear();
        // The curve's lists and the kept sweep's run by the same index i, so a point without a
        // value gets a NaN magnitude and isn't left out.
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            const double f = frequencies[i];
            curve.impedances.push_back(impedances[i][static_cast<int>(drive)]);
            const auto& v = curve.values.emplace_back(QuantityOfImpedance(
                member, f, drive, curve.impedances.back(), m_shown.quantity));
            const double magnitude = curve.magnitudes.emplace_back(
                !v ? NAN
                : beam
                    ? QuantityMagnitude(
                          m_shown.quantity,
                          beamScale * m_beamSweep->magnitudes[static_cast<int>(drive)][i],
                          f)
                    : std::abs(*v));
            // Zero and infinity have no place on a logarithmic axis and must not stretch its
            // range.
            if (magnitude > 0 && std::isfinite(magnitude)) {
                low = std::min(low, magnitude);
                high = std::max(high, magnitude);
            }
        }
    }
    setAxisRange(low, high);
    setGeometry();
    emit marksNoteChanged(marksNote(marks()));
    // Written as a negation so that a NaN cursor fails too. A cursor outside the new range goes to
    // the middle of the log axis, which is 100 Hz for 10 to 1000 Hz; one inside stays where it was
    // put.
    if (!(m_cursor >= from && m_cursor <= to)) {
        m_cursor = ShortFrequencyNear(LogValueAt(0.5, from, to), 1e-4);
    }
    // Called even where the cursor stays, since its readout belongs to the former member or
    // quantity; this also asks for the repaint.
    moveCursorTo(m_cursor);
}

// Sets the peaks; one evaluation of the model serves both drives.
std::vector<DriveImpedances> ResponseChart::sweep(const ChartMember& member, double from,
                                                  double to, ImpedanceUnit unit,
                                                  const std::vector<Peak>* lowestPeaks,
                                                  std::vector<double>& frequencies) {
    std::vector<DriveImpedances> impedances;
    if (const auto* bar = std::get_if<FiniteBar>(&member.model)) {
        const BarSweep& kept = barSweep(member, *bar, from, to, lowestPeaks);
        // The kept sweep may be of a bar with another area, so its peaks are rescaled to this one
        // and the impedances are made anew from the kept factors, without evaluating the model
        // again.
        m_peaks = BarPeaksRescaled(*bar, kept.peaks);
        frequencies = kept.frequencies;
        impedances.reserve(frequencies.size());
        for (const ResponseFactors& factors : kept.factors) {
            impedances.push_back({Impedance(*bar, factors, Drive::Center, unit),
                                  Impedance(*bar, factors, Drive::Edge, unit)});
        }
        return impedances;
    }
    const FiniteBeam& beam = std::get<FiniteBeam>(member.model);
    // A beam is swept as one of length 1 that has just its loss factor and ends, over a range
    // divided by the frequency scale: with a scale of 50, 100 to 5000 Hz becomes 2 to 100. Beams
    // that differ in size alone can so share points.
    const BeamScales scales = BeamScalesOf(beam.beam, beam.length);
    // The log step is taken from the range before scaling. Taken from the divided ends it could
    // differ in its last bits, and beamSweep compares it exactly.
    const BeamSweep& kept =
        beamSweep(FiniteBeamOf(UnitBeam(beam.beam.lossFactor), 1, beam.ends),
                  from / scales.frequency, to / scales.frequency,
                  (std::log(to) - std::log(from)) / (kGridPoints - 1), lowestPeaks);
    m_peaks = ScaledBeamPeaks(kept.peaks, scales);
    frequencies.clear();
    frequencies.reserve(kept.frequencies.size());
    impedances.reserve(kept.frequencies.size());
    for (std::size_t i = 0; i < kept.frequencies.size(); ++i) {
        frequencies.push_back(kept.frequencies[i] * scales.frequency);
        DriveImpedances& z = impedances.emplace_back();
        // A drive without an impedance at this frequency keeps the empty value it was made with.
        for (std::size_t drive = 0; drive < z.size(); ++drive) {
            if (const auto& atUnit = kept.impedances[i][drive]) {
                z[drive] = ForceImpedanceIn(*atUnit * scales.impedance, unit);
            }
        }
    }
    // The axis's own ends, which the unit range's only round to.
    frequencies.front() = from;
    frequencies.back() = to;
    return impedances;
}

// The points of the last sweep that the new one has too are taken as they are.
const ResponseChart::BeamSweep& ResponseChart::beamSweep(
    const FiniteBeam& unitBeam, double from, double to, double logStep,
    const std::vector<Peak>* lowestPeaks) {
    // Points depend on the unit beam alone, so an equal one lets them serve another range. The
    // whole sweep is returned as it is only if the range and the step match too and no peaks are
    // handed in, since peaks take part in choosing the points.
    const bool same = m_beamSweep && m_beamSweep->beam == unitBeam;
    if (same && !lowestPeaks && m_beamSweep->from == from && m_beamSweep->to == to &&
        m_beamSweep->logStep == logStep) {
        return *m_beamSweep;
    }
    const ChartMember unitMember(unitBeam);
    // The new sweep is built beside the old one, whose points the loop below still reads. The
    // values must follow the order of BeamSweep's fields.
    BeamSweep next{
        unitBeam, from, to, logStep, ChartPeaks(unitMember, from, to, lowestPeaks),
        {},       {},   {}, {},      {}};
    next.frequencies = LatticeCurveFrequencies(unitBeam.beam.lossFactor, from, to,
                                               logStep, kGridPoints, next.peaks);
    const std::size_t size = next.frequencies.size();
    next.logFrequencies.reserve(size);
    next.impedances.reserve(size);
    for (std::size_t drive = 0; drive < 2; ++drive) {
        next.phases[drive].reserve(size);
        next.magnitudes[drive].reserve(size);
    }
    // Walks the old points in step with the new ones, both ascending. With old points 1, 2, 4 and
    // new ones 2, 3, 4, the 2 is taken over, the 3 finds k at 4 and is computed, and the 4 is
    // taken over.
    std::size_t k = 0;
    for (const double f : next.frequencies) {
        while (same && k < m_beamSweep->frequencies.size() &&
               m_beamSweep->frequencies[k] < f) {
            ++k;
        }
        // The match is exact: a point is reused only where the new list holds the same double, so
        // no value is taken from a near neighbour.
        const bool kept = same && k < m_beamSweep->frequencies.size() &&
                          m_beamSweep->frequencies[k] == f;
        next.logFrequencies.push_back(kept ? m_beamSweep->logFrequencies[k]
                                           : std::log(f));
        // Kept in this unit whatever the chart shows; sweep and setResponse convert, so a change
        // of unit needs no new sweep.
        const DriveImpedances& z = next.impedances.emplace_back(
            kept ? m_beamSweep->impedances[k]
                 : MemberImpedances(unitMember, f, ImpedanceUnit::LbfSecPerIn));
        for (std::size_t drive = 0; drive < z.size(); ++drive) {
            next.phases[drive].push_back(kept       ? m_beamSweep->phases[drive][k]
                                         : z[drive] ? PhaseDegrees(*z[drive])
                                                    : NAN);
            next.magnitudes[drive].push_back(kept ? m_beamSweep->magnitudes[drive][k]
                                             : z[drive] ? std::abs(*z[drive])
                                                        : NAN);
        }
    }
    // Replaces the old sweep now that its points have been read. The reference returned holds
    // until the next call that builds a sweep.
    return m_beamSweep.emplace(std::move(next));
}

const ResponseChart::BarSweep& ResponseChart::barSweep(
    const ChartMember& member, const FiniteBar& bar, double from, double to,
    const std::vector<Peak>* lowestPeaks) {
    // Area and unit are left out of the comparison because factors and phases don't depend on
    // them. The wave is compared because bars and shafts share the same model type. `lowestPeaks`
    // isn't compared: a sweep that matches keeps the peaks it has.
    if (m_barSweep && m_barSweep->wave == member.wave &&
        AlikeButForArea(m_barSweep->bar, bar) && m_barSweep->from == from &&
        m_barSweep->to == to) {
        return *m_barSweep;
    }
    BarSweep& kept =
        m_barSweep.emplace(BarSweep{member.wave, bar, from, to, {}, {}, {}, {}});
    kept.peaks = ChartPeaks(member, from, to, lowestPeaks);
    kept.frequencies = CurveFrequencies(member, from, to, kGridPoints, kept.peaks);
    for (const double f : kept.frequencies) {
        // The reference points into the growing list, so it is good just for this turn of the
        // loop.
        const ResponseFactors& factors = kept.factors.emplace_back(FactorsAt(bar, f));
        // Z's own phase: a positive Z0 times the factor, without a negative zero.
        for (const Drive drive : {Drive::Center, Drive::Edge}) {
            const auto factor = drive == Drive::Center ? factors.center : factors.edge;
            // Beside a negative real part, an imaginary part of -0 would give -180° in place of
            // 180°; adding +0 turns -0 into +0.
            kept.phases[static_cast<int>(drive)].push_back(
                PhaseDegrees(factor + std::complex<double>(0.0, 0.0)));
        }
    }
    return kept;
}

// Turns the curves into fractions of the axes, not pixels. It reads the sweep that setResponse has
// just made or found, so it must run after sweep and after setAxisRange.
void ResponseChart::setGeometry() {
    const std::vector<double>& frequencies = m_curves[0].frequencies;
    // A new quantity or unit leaves points and range alone, and the places along the frequency
    // axis are then kept. The heights and phases below are made anew on each call.
    if (m_geometry.xFrequencies != frequencies || m_geometry.xFrom != m_from ||
        m_geometry.xTo != m_to) {
        m_geometry.x = axisFractions();
        m_geometry.xFrequencies = frequencies;
        m_geometry.xFrom = m_from;
        m_geometry.xTo = m_to;
    }
    // The curves are a kept sweep's, with the phase of Z at each point.
    const std::vector<double>* phases = std::holds_alternative<FiniteBar>(m_member->model)
                                            ? m_barSweep->phases
                                            : m_beamSweep->phases;
    for (int drive = 0; drive < 2; ++drive) {
        const Curve& curve = m_curves[drive];
        Geometry::Drive& at = m_geometry.drives[drive];
        at = {};
        const MagnitudeScale scale(m_low, m_high, m_shown.decibels);
        at.shown.reserve(curve.values.size());
        at.phaseDegrees.reserve(curve.values.size());
        for (std::size_t i = 0; i < curve.values.size(); ++i) {
            const double magnitude = curve.magnitudes[i];
            const double value = AxisValue(m_shown, magnitude, m_unit);
            // A level in decibels of a zero magnitude is minus infinity; NaN marks such a point as
            // having no place on the axis.
            at.shown.push_back(std::isfinite(value) ? scale.fraction(value) : NAN);
            at.phaseDegrees.push_back(
                !(magnitude > 0)
                    ? NAN
                    : QuantityPhaseDegrees(m_shown.quantity, phases[drive][i]));
        }
    }
}

// A beam's from the kept logs of its unit frequencies u: log(F u / from) over the
// axis's log range.
std::vector<double> ResponseChart::axisFractions() const {
    std::vector<double> x;
    if (const auto* beam = std::get_if<FiniteBeam>(&m_member->model)) {
        const double low = std::log(m_from), range = std::log(m_to) - low;
        // As log(F u) = log F + log u, one addition replaces a new logarithm per point. With a
        // scale of 50 and an axis from 100 to 10000 Hz, u = 20 stands for 1000 Hz and gives
        // log(10) / log(100) = 0.5.
        const double shift =
            std::log(BeamScalesOf(beam->beam, beam->length).frequency) - low;
        for (const double logFrequency : m_beamSweep->logFrequencies) {
            x.push_back((logFrequency + shift) / range);
        }
        // Rounding can leave the end points just off the axis; sweep has set their frequencies to
        // the exact ends as well.
        x.front() = 0;
        x.back() = 1;
        return x;
    }
    const LogScale scale(m_from, m_to);
    for (const double f : m_curves[0].frequencies) {
        x.push_back(scale.fraction(f));
    }
    return x;
}

// Around the curves, at most kMostDecades around the infinite member's values.
void ResponseChart::setAxisRange(double low, double high) {
    // The infinite member's value is constant, or rises or falls steadily with frequency, so the
    // two ends of the range bound it.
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
    // Half the decades on either side, a factor of 1e5. With an infinite value of 1, a curve from
    // 1e-8 to 100 is cut to 1e-5 to 100, so a sharp antiresonance or resonance can't flatten the
    // rest.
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
    // From here on m_low and m_high hold levels and not magnitudes. layoutIn passes the decibel
    // flag along with them, and the two must agree.
    if (m_shown.decibels) {
        const LevelRange levels = LevelsAround(AxisValue(m_shown, range.low, m_unit),
                                               AxisValue(m_shown, range.high, m_unit));
        m_low = levels.low;
        m_high = levels.high;
    }
}

void ResponseChart::setQuantity(ChartQuantity shown) {
    // Must be set first, as setResponse reads it for values, range and heights. Without a member
    // there is nothing to compute and a repaint is enough.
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

// Dropping the member turns off the keys, the mouse and the hover readout, which test for it. The
// kept sweeps stay, so that the same member can come back without a new evaluation.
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
    // The center of an infinite beam has four times the impedance of a free end, 2 against 1/2;
    // for a shaft it is twice.
    const QString impedance =
        beam
            ? (center ? QStringLiteral("2(1+j)m′c_B") : QStringLiteral("(1+j)m′c_B/2"))
            : (center ? QStringLiteral("2√(GJ_T ρI_p)") : QStringLiteral("√(GJ_T ρI_p)"));
    // Mobility is the inverse of the impedance, and accelerance is jω times the mobility.
    const QString formula = m_shown.quantity == Quantity::Impedance ? impedance
                            : m_shown.quantity == Quantity::Mobility
                                ? QStringLiteral("1/(%1)").arg(impedance)
                                : QStringLiteral("jω/(%1)").arg(impedance);
    const QString where =
        beam ? (center ? tr("infinite beam, center") : tr("free end"))
             : (center ? tr("infinite shaft, center") : tr("semi-infinite shaft, end"));
    // A beam's impedance grows as √f, its mobility falls as 1/√f, and its accelerance, ω times
    // that, grows as √f again.
    if (beam) {
        // Growing as sqrt(f), falling for a mobility: no one number.
        const QString growth = m_shown.quantity == Quantity::Mobility
                                   ? QStringLiteral("∝ 1/√f")
                                   : QStringLiteral("∝ √f");
        return tr("%1 %2, %3").arg(formula, growth, where);
    }
    // A shaft's impedance is constant, so dividing jω by it leaves a straight rise with frequency.
    if (m_shown.quantity == Quantity::Accelerance) {
        return tr("%1 %2, %3").arg(formula, QStringLiteral("∝ f"), where);
    }
    // What remains doesn't change with frequency, so the value at m_to speaks for the whole range.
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
        // Evaluated at the cursor's own frequency, so the numbers are exact there and not read
        // between two points of the curve.
        const auto z = QuantityAt(*m_member, m_cursor, drive, m_unit, m_shown.quantity);
        // An empty value may be a true infinity or a number out of range. The model is asked
        // which, so that an antiresonance without loss is named as such.
        if (!z && m_shown.quantity == Quantity::Impedance &&
            MemberImpedanceIsInfinite(*m_member, m_cursor, drive)) {
            text += QLatin1Char('\n') +
                    tr("%1: infinite (an antiresonance without loss)").arg(name);
            continue;
        }
        // NaN stands in for a missing value, so the test below catches both that and an overflow,
        // and `z` is read further down only where it holds a value.
        const double value = z ? AxisValue(m_shown, std::abs(*z), m_unit) : NAN;
        if (!std::isfinite(value)) {
            text += QLatin1Char('\n') + tr("%1: beyond the range of numbers").arg(name);
            continue;
        }
        // In decibels just the magnitude becomes a level; the phase and the real and imaginary
        // parts are still those of the complex value.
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

// Keys, clicks and a new response all come through here, so the cursor, the spoken description and
// the signal's text stay in step. Places beyond the range are clamped to its ends, which lets
// callers step past them.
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
    // The cursor goes to the peak's exact frequency, not to a short one beside it. With no further
    // peak that way, Ctrl with an arrow falls through to a plain step below.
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
        // A tenth of a decade is a factor of about 1.259, so ten presses make a decade. From 100
        // Hz the product 125.89 is shortened to 125.9.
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
            // Keys not used here go to the base class, so that a parent can still act on them.
            QWidget::keyPressEvent(event);
    }
}

// The short frequency within half a pixel of the place.
double ResponseChart::frequencyUnder(double x) const {
    const Layout layout = layoutIn(rect());
    // Keeps the divisions below finite while the widget is too narrow to hold a plot.
    const double width = std::max(layout.magnitude.width(), 1.0);
    const double fraction = (x - layout.magnitude.left()) / width;
    // With 600 pixels for 10 to 10000 Hz, half a pixel is about 0.58 %. A place at 437.21 Hz may
    // then move by 2.5 Hz: 4.4e+02 is 2.79 off and refused, and 437 is taken.
    return ShortFrequencyNear(LogValueAt(std::clamp(fraction, 0.0, 1.0), m_from, m_to),
                              0.5 / width * (std::log(m_to) - std::log(m_from)));
}

// Hovering shows the mouse's own readout; the keyboard's stays where it was put.
void ResponseChart::mouseMoveEvent(QMouseEvent* event) {
    if (!m_member) {
        return;
    }
    // A place left or right of the plot counts as the nearer end of the range.
    m_hover = frequencyUnder(event->position().x());
    update();
}

void ResponseChart::mousePressEvent(QMouseEvent* event) {
    if (m_member && event->button() == Qt::LeftButton) {
        // The same conversion as for hovering, so a click puts the cursor at the frequency the
        // hover readout was showing there.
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
        // Infinity stands in for a missing value, so this short line writes ∞ both for that and
        // for an overflow, where the full readout tells them apart.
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
    // Sizes follow the font: a line of 16 pixels asks for 704 by 448, and the minimum below would
    // be 384 by 272.
    const int line = fontMetrics().height();
    return {line * 44, line * 28};
}

QSize ResponseChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {line * 24, line * 17};
}

const TextMeasures& ResponseChart::measures() const {
    // Kept until the widget's font changes. A reference returned earlier must not be used beyond
    // that, as the measures are then made anew in place.
    if (!m_measures || m_measures->font() != font()) {
        m_measures.emplace(font());
    }
    return *m_measures;
}

// Splits any rectangle, not just the widget's own, into the two plots, and hands on the axis
// ranges, so that places in both come from one set of numbers.
ResponseChart::Layout ResponseChart::layoutIn(const QRectF& area) const {
    const TextMeasures& metrics = measures();
    const double line = metrics.height();
    const double left = metrics.horizontalAdvance(QStringLiteral("1e+05")) + line * 2;
    const double right = metrics.horizontalAdvance(QStringLiteral("1e+05")) / 2 +
                         metrics.averageCharWidth();
    const QRectF plots = area.adjusted(left, line * 0.8, -right, -line * 2.8);
    const double gap = line * 1.2;
    // With a line of 16 and an area 448 high, the plots get 390.4 in all; less the gap of 19.2,
    // the phase takes 28 %, about 104, and the magnitude about 267.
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
    // The limits take no part in the curves or the axis range, so a repaint is enough.
    m_limits = std::move(limits);
    update();
}

FrequencyAxis ResponseChart::axisOf(const Layout& layout) const {
    // The layout is captured by value, so the function stays usable after the caller's layout is
    // gone.
    return {[layout](double f) { return layout.x(f); }, m_from, m_to};
}

std::optional<QRectF> ResponseChart::limitShade() const {
    const Layout layout = layoutIn(rect());
    return LimitShade(layout.magnitude, axisOf(layout), m_limits);
}

std::optional<QRectF> ResponseChart::limitReasonBox() const {
    const Layout layout = layoutIn(rect());
    return LimitReasonBox(measures(), layout.magnitude, axisOf(layout), m_limits);
}

std::pair<QRectF, QRectF> ResponseChart::plotsIn(const QRectF& area) const {
    const Layout layout = layoutIn(area);
    return {layout.magnitude, layout.phase};
}

void ResponseChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The layout follows the widget's size, so the note on the marks is sent again. The curves
    // need no new sweep, as their places are kept as fractions.
    emit marksNoteChanged(marksNote(marks()));
}
