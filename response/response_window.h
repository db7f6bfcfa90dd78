#pragma once

#include <QWidget>
#include <optional>

#include "calc/finite_bar.h"
#include "calc/member_entries.h"
#include "calc/peaks.h"
#include "calc/results.h"
#include "calc/wave_rows.h"
#include "response/chart_quantity.h"
#include "response/model_limits.h"
#include "response/response_caption.h"
#include "response/response_member.h"
#include "widgets/chart_export.h"

class NumberBox;
class PeakTable;
class QCheckBox;
class PngScaleBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class ResponseChart;
class SteadyLabel;

// A finite member's frequency response, beside the calculator: its own inputs (the
// wave, length, loss factor, ends, the range, the chart's unit), the chart of the
// calculator's bar, or of a beam or a shaft of the waves window's section, for them, a
// readout and the first resonances, and the chart or its numbers to copy and save. It
// follows the calculator on every keystroke.
class ResponseWindow : public QWidget {
    Q_OBJECT

public:
    using Export = ChartExport::Format;

    explicit ResponseWindow(QWidget* owner);
    ~ResponseWindow() override;  // keeps the settings

    void follow(const RecalcInput& input, const RecalcResult& result);
    // The section, Poisson's ratio and shear modulus the waves window shared last.
    void followEntries(const MemberEntries& entries);
    const MemberEntries& memberEntries() const { return m_entries; }
    // Writes the chart or the sweep to `path` through a temporary file, so that a
    // failed save leaves an old file whole; refuses, touching nothing, anything but a
    // file or a new name. Empty when it worked; else what to say.
    QString save(Export format, const QString& path) const;
    void copyChart() const;

    const ResponseChart& chart() const { return *m_chart; }
    const PeakTable& peakTable() const { return *m_peakTable; }

    // The most peaks the window lists and marks.
    static constexpr std::size_t kMostListedPeaks = 10000;

private:
    struct Range {
        double from, to;
        friend bool operator==(const Range&, const Range&) = default;
    };
    // What the chart, the peaks and the resonances were last shown for.
    struct Shown {
        ChartMember member;
        Range range;
        ImpedanceUnit unit;
        ModelLimits limits;
        int points;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    NumberBox* addNumberBox(const char* name);
    QWidget* buildInputs();
    QWidget* buildExports();
    QWidget* buildReadoutAt();
    std::optional<double> readBox(NumberBox& box, bool (*valid)(double),
                                  const QString& problem, QStringList& problems) const;
    std::optional<BarShape> readShape(QStringList& problems) const;
    std::optional<Range> readRange(QStringList& problems) const;
    void recompute();
    MemberWave wave() const;
    BeamEnds beamEnds() const;
    void showWave();
    // What the chart draws for the chosen wave, or why it cannot.
    ResponseMember drawnMember(const std::optional<BarShape>& shape) const;
    void showResponse(const ResponseMember& drawn, const Range& range);
    void showResonances(const ChartMember& member);
    void showPeaks(const ResponseMember& drawn, const Range& range);
    void showMissedPeaks();
    std::optional<BarLimitRow> limits(const std::optional<FiniteBar>& bar) const;
    ModelLimits modelLimits(const std::optional<FiniteBar>& bar) const;
    void chooseAndSave(Export format);
    ChartExport::Paint chartPainting() const;
    ChartExport::Write writer(Export format) const;
    CaptionWave captionWave() const;
    QStringList caption() const;
    QString suggestedName(Export format) const;
    bool writeSweep(QIODevice& out) const;
    bool writeMemberSweep(QIODevice& out, const WaveMember& member,
                          const Range& range) const;
    ChartQuantity chartQuantity() const;

    RecalcInput m_input;
    std::optional<RecalcResult> m_results;
    MemberEntries m_entries;
    NumberBox* m_length;
    QComboBox* m_lengthUnit;
    NumberBox* m_lossFactor;
    QComboBox* m_ends;      // a bar's and a shaft's
    QComboBox* m_beamEnds;  // a beam's
    QLabel* m_endsLabel;
    QComboBox* m_wave;
    NumberBox* m_from;
    NumberBox* m_to;
    QComboBox* m_unit;
    QComboBox* m_quantity;
    QComboBox* m_scale;  // magnitude or dB
    QSpinBox* m_points;
    QCheckBox* m_withPeaks;
    SteadyLabel* m_missedPeaks;
    PeakTable* m_peakTable;
    std::optional<std::size_t> m_missed;  // of the peak table's, by the even points
    std::optional<Shown> m_shown;
    // The table's peaks of the last bar, kept for one of another area.
    struct BarTablePeaks {
        FiniteBar bar;
        Range range;
        std::vector<Peak> peaks;
    };
    std::optional<BarTablePeaks> m_barPeaks;
    std::vector<Peak> barPeaks(const FiniteBar& bar, const Range& range);
    // A beam's unit peaks, each of a range wider than the table's: a keystroke in the
    // calculator's E or rho scales them.
    struct BeamTablePeaks {
        double lossFactor;
        BeamEnds ends;
        UnitRange range;
        std::vector<Peak> unit;
    };
    std::optional<BeamTablePeaks> m_beamPeaks;
    std::vector<Peak> beamUnitPeaks(const BendingMember& beam, const Range& range);
    std::vector<Peak> m_unitPeaks;  // the table's peaks of a beam, as its unit beam's
    QLabel* m_problems;
    QLabel* m_memberNote;  // what a drawn beam's chart lacks, and where to give it
    ResponseChart* m_chart;
    SteadyLabel* m_resonances;
    QList<QPushButton*> m_exports;
    PngScaleBox* m_pngScale;
    bool m_settingsKept = false;  // a kept length and units win over the first follow's
};
