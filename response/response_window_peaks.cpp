// The response window's peaks and limits, and its sweep as the shell writes it.
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

#include "calc/materials.h"
#include "calc/member_peaks.h"
#include "calc/peak_rows.h"
#include "calc/response_rows.h"
#include "calc/sweep_csv.h"
#include "calc/units.h"
#include "response/peak_table.h"
#include "response/response_window.h"
#include "widgets/log_axes.h"
#include "widgets/steady_label.h"

// The shell's peaks of the member: --peaks' rows.
void ResponseWindow::showPeaks(const ResponseMember& drawn, const Range& range) {
    std::vector<Peak> peaks;
    if (drawn.wave) {
        const auto* beam = std::get_if<BendingMember>(&*drawn.wave);
        // Only a beam with a length goes by way of unit peaks, which can be kept and scaled.
        // Shafts, and beams without a length, are searched directly.
        const bool finiteBeam = beam && beam->length;
        m_unitPeaks = finiteBeam ? beamUnitPeaks(*beam, range) : std::vector<Peak>();
        peaks =
            finiteBeam
                ? ScaledBeamPeaks(m_unitPeaks, BeamScalesOf(beam->beam, *beam->length))
                : MemberPeaks(*drawn.wave, range.from, range.to, kMostListedPeaks);
        // Counted before the list is moved into the table below, which leaves `peaks` without its
        // contents.
        m_missed = PeaksMissedBySweep(*drawn.wave, range.from, range.to,
                                      m_points->value(), peaks);
    } else {
        m_unitPeaks.clear();
        // With no wave, drawnMember has put a FiniteBar in the chart member. std::get would throw
        // for another model.
        const FiniteBar& bar = std::get<FiniteBar>(drawn.chart->model);
        peaks = barPeaks(bar, range);
        m_missed =
            PeaksMissedBySweep(bar, range.from, range.to, m_points->value(), peaks);
    }
    m_peakTable->setPeaks(std::move(peaks), drawn.wave && PeaksAreMoments(*drawn.wave));
    // After setPeaks, because the note takes its total from the table.
    showMissedPeaks();
}

// Searches again only when the range or something other than the bar's area has changed. Typing a
// new area reuses the kept peaks, and the last step rescales them for the bar asked for. Changing
// To from 100000 to 50000 makes a new search, even though the old range covers it.
std::vector<Peak> ResponseWindow::barPeaks(const FiniteBar& bar, const Range& range) {
    if (!m_barPeaks || !AlikeButForArea(m_barPeaks->bar, bar) ||
        !(m_barPeaks->range == range)) {
        m_barPeaks = BarTablePeaks{bar, range,
                                   BarPeaks(bar, range.from, range.to, kMostListedPeaks)};
    }
    return BarPeaksRescaled(bar, m_barPeaks->peaks);
}

// The unit peaks BeamPeaks scales for the table, from those of a range twice as wide
// each way as the one shown, where it holds no more than twice the table's peaks.
std::vector<Peak> ResponseWindow::beamUnitPeaks(const BendingMember& beam,
                                                const Range& range) {
    const BeamScales scales = BeamScalesOf(beam.beam, *beam.length);
    const UnitRange shown = UnitRangeOf(scales, range.from, range.to);
    const double loss = beam.beam.lossFactor;
    // The kept peaks serve while the loss factor and ends are the same and their range covers the
    // one shown. If 10 to 1000 was shown, in the unit beam's terms, 5 to 2000 is kept. A change of
    // modulus that shifts the need to 8 to 800 is served from it, while 4 to 400 starts a new
    // search.
    if (!m_beamPeaks || m_beamPeaks->lossFactor != loss ||
        m_beamPeaks->ends != beam.ends ||
        !(m_beamPeaks->range.from <= shown.from && shown.to <= m_beamPeaks->range.to)) {
        constexpr std::size_t kMostKept = 2 * kMostListedPeaks;
        const UnitRange wider{shown.from / 2, shown.to * 2};
        std::vector<Peak> unit = UnitBeamPeaks(loss, beam.ends, wider, kMostKept);
        // A list filled to its cap of 20000 may have been cut short, so keeping it could leave
        // gaps once the range shifts. Nothing is kept then, and the range shown is searched by
        // itself each time.
        if (unit.size() == kMostKept) {  // perhaps not all of them
            m_beamPeaks.reset();
            return UnitPeaksIn(UnitBeamPeaks(loss, beam.ends, shown, kMostKept), scales,
                               range.from, range.to, kMostListedPeaks);
        }
        m_beamPeaks = BeamTablePeaks{loss, beam.ends, wider, std::move(unit)};
    }
    return UnitPeaksIn(m_beamPeaks->unit, scales, range.from, range.to, kMostListedPeaks);
}

// Whether the even points of Save CSV miss peaks, and how to add them.
void ResponseWindow::showMissedPeaks() {
    const std::size_t total = m_peakTable->peaks().size();
    QString text;
    // Three outcomes: without the check box, a warning if at least one peak is missed; with it,
    // how many peaks are added; otherwise no text. If 3 of 12 peaks fall between 400 points, the
    // warning reads "400 points miss 3 of 12 peaks".
    if (m_missed && *m_missed > 0 && !m_withPeaks->isChecked()) {
        text = tr("%1 points miss %2 of %3 peaks; add them with 'with peaks'.")
                   .arg(m_points->value())
                   .arg(*m_missed)
                   .arg(total);
    } else if (m_missed && total > 0 && m_withPeaks->isChecked()) {
        text = tr("Save CSV adds the %1 peaks among the %2 points.")
                   .arg(total)
                   .arg(m_points->value());
    }
    // A full table cannot tell whether further peaks follow, so the limit is stated. When no
    // sentence comes before it, the trim below removes the joining space.
    if (total == kMostListedPeaks) {
        text +=
            QLatin1Char(' ') +
            tr("The table lists the lowest %1 peaks of the range.").arg(kMostListedPeaks);
    }
    m_missedPeaks->setText(text.trimmed());
    m_missedPeaks->setVisible(!m_missedPeaks->label().text().isEmpty());
}

// Where the bar's model and numbers hold, as the shell appends them to its rows: a
// built-in material's Poisson's ratio, none for Other.
std::optional<BarLimitRow> ResponseWindow::limits(
    const std::optional<FiniteBar>& bar) const {
    const Material* library =
        m_input.material ? LibraryMaterial(*m_input.material) : nullptr;
    const auto poisson = library ? std::optional(library->poisson) : std::nullopt;
    // BarLimits is given square inches, so an SI area is converted first: 10 square centimetres
    // become about 1.55.
    const double squareInches = m_input.areaUnit == UnitSystem::Si
                                    ? m_input.area * SquareInchesPerSquareCentimetre()
                                    : m_input.area;
    return BarLimits(*m_results, squareInches, poisson, bar);
}

ModelLimits ResponseWindow::modelLimits(const std::optional<FiniteBar>& bar) const {
    // limits fills its optional on every path, so it can be read directly. The frequency in row[0]
    // may itself be absent, and then the mark's text is empty.
    const BarLimitRow row = *limits(bar);
    return {row[0],
            row[0] ? tr("Thin bar: lateral inertia (Love) above %1 Hz")
                         .arg(QString::fromStdString(TickLabel(*row[0])))
                   : QString(),
            {row[1], row[2]}};
}

// The sweep as quenlix-calc writes it for the same member.
bool ResponseWindow::writeSweep(QIODevice& out) const {
    QStringList problems;
    const auto shape = readShape(problems);
    const auto range = readRange(problems);
    // The boxes are read afresh, and false is returned before anything is written if one is wrong
    // or no results have come.
    if (!m_results || !shape || !range) {
        return false;
    }
    if (wave() != MemberWave::Longitudinal) {
        // Goes through drawnMember, so the file describes the same member as the chart.
        const ResponseMember drawn = drawnMember(shape);
        return drawn.wave && writeMemberSweep(out, *drawn.wave, *range);
    }
    const auto bar = FiniteBarOf(*m_results, *shape);
    const SweepCsvColumns columns{limits(bar), m_withPeaks->isChecked(),
                                  chartQuantity().quantity};
    // The shell's peaks, however many the table lists.
    const std::vector<Peak> peaks =
        columns.peaks && bar ? BarPeaks(*bar, range->from, range->to, kMostPeaks)
                             : std::vector<Peak>();
    SweepWithPeaks points(range->from, range->to, m_points->value(), peaks);
    return ChartExport::writeCsv(
        out, points.size(),
        [&](std::string& header) { AppendSweepCsvHeader(header, columns); },
        [&](std::string& rows, long /*i: the rows come in order*/) {
            // `points` keeps its place from one call to the next, so each call must write exactly
            // one row, taking the next frequency and its peak mark together.
            SweepPoint point{};
            points.next(point);
            AppendSweepCsvRow(rows, columns,
                              ResponseRowAt(bar, point.frequency, columns.quantity),
                              point.peak);
        });
}

// quenlix-calc --wave bending|torsion --length ... --sweep FROM:TO:N, and --with-peaks.
bool ResponseWindow::writeMemberSweep(QIODevice& out, const WaveMember& member,
                                      const Range& range) const {
    const bool withPeaks = m_withPeaks->isChecked();
    const Quantity quantity = chartQuantity().quantity;
    // Without the check box the list stays empty and no peak search is made, leaving the even
    // points alone.
    const std::vector<Peak> peaks =
        withPeaks ? MemberPeaks(member, range.from, range.to, kMostPeaks)
                  : std::vector<Peak>();
    SweepWithPeaks points(range.from, range.to, m_points->value(), peaks);
    // Declared outside the row function so that one vector serves the whole sweep, which may have
    // a million rows or more.
    std::vector<std::optional<double>> values;
    return ChartExport::writeCsv(
        out, points.size(),
        [&](std::string& header) {
            AppendWaveCsvHeader(header, member, quantity, withPeaks);
        },
        [&](std::string& rows, long /*i: the rows come in order*/) {
            SweepPoint point{};
            points.next(point);
            AppendWaveCsvRow(rows, member, quantity, withPeaks, point.frequency,
                             point.peak, values);
        });
}
