#pragma once

#include <QWidget>
#include <array>
#include <complex>
#include <optional>
#include <utility>
#include <vector>

#include "calc/finite_bar.h"
#include "calc/measurement.h"
#include "calc/peaks.h"
#include "response/chart_member.h"
#include "response/chart_placement.h"
#include "response/chart_quantity.h"
#include "response/model_limits.h"
#include "response/peak_marks.h"
#include "response/text_measures.h"

// The response of a finite member drawn over frequency: |Z| of the force (a shaft's
// moment) at the center and at the end on log axes, the infinite member's values as
// dashed lines, the resonances and antiresonances marked, and the phase below. Or, where
// there is no response to draw, a message saying why. A readout follows the keys, a typed
// frequency and a click; the mouse shows its own while it hovers.
class ResponseChart : public QWidget {
    Q_OBJECT

public:
    // One drive's curve: its points, the impedance blank where it is infinite, and the
    // quantity shown, blank where that is.
    struct Curve {
        std::vector<double> frequencies;
        std::vector<std::optional<std::complex<double>>> impedances;
        std::vector<std::optional<std::complex<double>>> values;
        std::vector<double> magnitudes;  // |value|, NaN where there is none
    };

    explicit ResponseChart(QWidget* parent = nullptr);

    // `lowestPeaks` as ChartPeaks takes them, where the caller has found them: a beam's
    // its unit beam's (UnitPeaksIn's), which the chart scales.
    void setResponse(const ChartMember& member, double from, double to,
                     ImpedanceUnit unit, const std::vector<Peak>* lowestPeaks = nullptr);
    // What the curves, the axis and the readout show; the impedance's magnitude at first.
    void setQuantity(ChartQuantity shown);
    const ChartQuantity& quantity() const { return m_shown; }
    QString magnitudeAxisTitle() const { return AxisTitle(m_shown, m_unit, moment()); }
    // A measured curve over the model's, or none (response/measurement_view.cpp).
    void setMeasurement(std::optional<Measurement> measurement);
    // calc's peaks the chart marks (thinned where they would touch) and draws the
    // curve through: ChartPeaks'.
    const std::vector<Peak>& peaks() const { return m_peaks; }
    // Where the model and the infinite member's numbers hold, shaded and marked.
    void setLimits(ModelLimits limits);
    const ModelLimits& limits() const { return m_limits; }
    // The shaded part of the |Z| plot at the chart's size.
    std::optional<QRectF> limitShade() const;
    // The box of the limit's reason at the chart's size, which nothing is laid over.
    std::optional<QRectF> limitReasonBox() const;
    // No curve, and this instead.
    void setMessage(const QString& message);

    bool hasResponse() const { return m_member.has_value(); }
    // The member drawn; none where there is no response.
    const std::optional<ChartMember>& member() const { return m_member; }
    const QString& message() const { return m_message; }
    const Curve& curve(Drive drive) const;
    // The dashed lines' labels, with the window's numbers (a beam's grow with f: its
    // formula alone).
    QString infiniteBarLabel(Drive drive) const;
    double from() const { return m_from; }
    double to() const { return m_to; }
    double cursorFrequency() const { return m_cursor; }
    // The keyboard's readout moved to a frequency, held to the range.
    void setCursorFrequency(double frequency) { moveCursorTo(frequency); }
    QString readout() const;
    // Where the mouse hovers over the plots, and its own readout there; none once it
    // leaves.
    std::optional<double> hoverFrequency() const { return m_hover; }
    QString hoverReadout() const;
    // The keys to the peaks, told to a screen reader after the readout.
    QString peakKeysHint() const;
    // The peaks marked at the chart's size, and the note on those left unmarked
    // (empty where every peak is marked).
    PeakMarks marks() const;
    QString marksNote(const PeakMarks& marks) const;
    // A mark as drawn: a ring around it where it stands on an earlier one.
    struct Mark {
        Peak peak;
        QRectF box;
        bool ring = false;
    };
    std::vector<Mark> markBoxes() const;
    // The curves and marks of the |Z| plot, and the boxes laid over them where they
    // cover the least, at the chart's size.
    ChartInk ink() const;
    QRectF infiniteBarLabelBox(Drive drive) const;
    QRectF legendBox() const;

    // The chart drawn into a rectangle of a painter (a picture to copy or save).
    void paintChart(QPainter& painter, const QRectF& area) const;
    // The |Z| plot and the phase plot of the chart in an area: its curves, marks and
    // labels stay inside them.
    std::pair<QRectF, QRectF> plotsIn(const QRectF& area) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void readoutChanged(const QString& text);
    // Where the marks are thinned, what is shown; empty where every peak is marked.
    void marksNoteChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Layout;
    Layout layoutIn(const QRectF& area) const;
    const TextMeasures& measures() const;
    void moveCursorTo(double frequency);
    double frequencyUnder(double x) const;
    // Each drive's |Z| curve as drawn, in pieces where a point is missing.
    using DrawnLines = std::array<std::vector<QPolygonF>, 2>;
    DrawnLines magnitudeLines(const Layout& layout) const;
    void paintMagnitudes(QPainter& painter, const Layout& layout,
                         const DrawnLines& lines) const;
    void paintPhases(QPainter& painter, const Layout& layout) const;
    void paintFrequencyAxis(QPainter& painter, const Layout& layout) const;
    void paintLegend(QPainter& painter, const Layout& layout, const Placed& legend) const;
    FrequencyAxis axisOf(const Layout& layout) const;
    PeakMarks marksIn(const Layout& layout) const;
    void paintMarks(QPainter& painter, const Layout& layout) const;
    // The legend and the dashed lines' labels laid over the |Z| plot.
    struct Overlays {
        Placed legend;
        std::array<Placed, 2> labels;  // indexed by Drive
    };
    Overlays overlaysIn(const Layout& layout, ChartInk ink) const;
    void paintInfiniteBarLabels(QPainter& painter, const Overlays& overlays) const;
    std::vector<Mark> marksAt(const Layout& layout) const;
    ChartInk inkIn(const Layout& layout) const;
    ChartInk inkIn(const Layout& layout, const DrawnLines& lines) const;
    std::vector<QString> labelForms(Drive drive) const;
    Placed labelBoxIn(const Layout& layout, Drive drive, const ChartInk& ink) const;
    Placed legendBoxIn(const Layout& layout, const ChartInk& ink) const;
    // The legend's forms' sizes, measured once for its words in the font.
    struct LegendSizes {
        QStringList words;
        QFont font;
        std::vector<QSizeF> sizes;
    };
    const std::vector<QSizeF>& legendSizes(bool ring) const;
    bool anyRing(const Layout& layout) const;
    // The infinite member's quantity at a frequency, on the magnitude axis.
    double infiniteBarValue(Drive drive, double frequency) const;
    void setAxisRange(double low, double high);

    bool moment() const { return m_member && IsMoment(*m_member); }
    QString legendText(Drive drive) const;
    QString infiniteMemberLabel(Drive drive) const;
    QString infiniteText() const;

    // Where each curve point stands on the axes, as fractions of the plots: set with
    // the curves, so that a paint only scales them.
    struct Geometry {
        std::vector<double> x;             // one for both drives and both plots
        std::vector<double> xFrequencies;  // and where it stands, over the range
        double xFrom = 0, xTo = 0;
        struct Drive {
            // NaN where a point is not drawn.
            std::vector<double> shown, phaseDegrees;
        } drives[2];
    };
    void setGeometry();
    // Where each point of the curves stands along the axis, from 0 to 1.
    std::vector<double> axisFractions() const;
    // A bar's peaks, curve frequencies, Z / Z0 there and the phase of Z at each drive:
    // kept for the next bar of the same speed, length, loss factor and ends over the
    // range, which an area scales by rho c A alone.
    struct BarSweep {
        MemberWave wave;
        FiniteBar bar;
        double from, to;
        std::vector<Peak> peaks;
        std::vector<double> frequencies;
        std::vector<ResponseFactors> factors;
        std::vector<double> phases[2];  // degrees, indexed by Drive
    };
    const BarSweep& barSweep(const ChartMember& member, const FiniteBar& bar, double from,
                             double to, const std::vector<Peak>* lowestPeaks);
    // A beam's unit beam (UnitBeam, length 1) over a unit range: its peaks, its curve's
    // unit frequencies, its impedances there in lbf sec/in, their phases, which scaling
    // leaves as they are, and their magnitudes, which it multiplies. A keystroke that
    // scales the beam moves the range by a little and leaves most points where they were.
    struct BeamSweep {
        FiniteBeam beam;
        double from, to, logStep;
        std::vector<Peak> peaks;
        std::vector<double> frequencies, logFrequencies;
        std::vector<DriveImpedances> impedances;
        std::vector<double> phases[2];      // of Z, degrees, indexed by Drive
        std::vector<double> magnitudes[2];  // |Z|, NaN where there is none
    };
    const BeamSweep& beamSweep(const FiniteBeam& unitBeam, double from, double to,
                               double logStep, const std::vector<Peak>* lowestPeaks);
    std::vector<DriveImpedances> sweep(const ChartMember& member, double from, double to,
                                       ImpedanceUnit unit,
                                       const std::vector<Peak>* lowestPeaks,
                                       std::vector<double>& frequencies);

    std::optional<ChartMember> m_member;
    double m_from = 10, m_to = 100000;
    ImpedanceUnit m_unit = ImpedanceUnit::LbfSecPerIn;
    ChartQuantity m_shown;
    std::vector<Peak> m_peaks;
    ModelLimits m_limits;
    Curve m_curves[2];              // indexed by Drive
    double m_low = 1, m_high = 10;  // the magnitude axis, in dB where it shows levels
    QString m_message;
    double m_cursor = 0;
    std::optional<double> m_hover;
    std::optional<Measurement> m_measurement;
    Geometry m_geometry;
    std::optional<BarSweep> m_barSweep;
    std::optional<BeamSweep> m_beamSweep;
    mutable std::optional<LegendSizes> m_legendSizes;
    mutable std::optional<TextMeasures> m_measures;
    mutable std::array<std::size_t, 2> m_labelPlaces{};  // the labels' last, by Drive
};
