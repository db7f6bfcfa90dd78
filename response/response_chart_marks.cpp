// The response chart's peak marks, infinite-member labels and legend, each placed
// where it covers the least.
#include "response/response_chart.h"

#include <QPainter>
#include <algorithm>

#include "response/chart_colours.h"
#include "response/response_chart_layout.h"
#include "widgets/log_axes.h"

// Places and draws what lies over the |Z| plot. The marks are worked out from a Layout first, then
// gathered with the curves, the dashed guides and the limit's reason into one ChartInk, against
// which the legend and then the two labels are placed. Placed::size carries the chosen form from
// placing to painting as a bare index, so the functions that build the forms must give the same
// list in the same order both times. The box queries follow the same path over the widget's own
// rect and give empty results without a member. The legend's sizes and the labels' last places
// outlive a call in mutable members.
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
    // The ink is this function's own copy, so the boxes added here steer the later placements
    // without reaching the caller's ink.
    ink.boxes.push_back(overlays.legend.box);
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        Placed& label = overlays.labels[static_cast<int>(drive)];
        label = labelBoxIn(layout, drive, ink);
        // The center's label is placed first, so the edge's label finds that box in the ink as
        // well.
        ink.boxes.push_back(label.box);
    }
    return overlays;
}

// On one line, or where that finds no room, the value above what it is.
std::vector<QString> ResponseChart::labelForms(Drive drive) const {
    const QString line = infiniteBarLabel(drive);
    std::vector<QString> forms{line};
    // Only the first comma splits the line: "a, b, c" becomes "a" above "b, c". Without a comma
    // there is one form, and a comma at the very start is passed over, as it would leave the upper
    // line empty.
    if (const qsizetype comma = line.indexOf(QStringLiteral(", ")); comma > 0) {
        forms.push_back(line.left(comma) + QLatin1Char('\n') + line.mid(comma + 2));
    }
    return forms;
}

// Measures each form of the label, picks the side of its dashed line, and leaves the search for a
// place to LabelBeside, which gets the line's height as a function of x so that a sloping line is
// followed too.
Placed ResponseChart::labelBoxIn(const Layout& layout, Drive drive,
                                 const ChartInk& ink) const {
    const TextMeasures& metrics = measures();
    std::vector<QSizeF> sizes;
    for (const QString& form : labelForms(drive)) {
        // The text is drawn centered in its box, so the added character's width becomes half a
        // character of margin on each side.
        sizes.push_back(metrics.size(form) + QSizeF(metrics.averageCharWidth(), 0));
    }
    // On the side away from the other drive's line: a mobility's center line is the
    // lower.
    const Drive other = drive == Drive::Center ? Drive::Edge : Drive::Center;
    // The lines are compared at the top of the range. On a tie the center takes the upper side and
    // the edge the lower, so two coinciding lines still get their labels on opposite sides.
    const bool above = infiniteBarValue(drive, m_to) > infiniteBarValue(other, m_to) ||
                       (infiniteBarValue(drive, m_to) == infiniteBarValue(other, m_to) &&
                        drive == Drive::Center);
    const QRectF inner = layout.magnitude.adjusted(metrics.averageCharWidth(), 0,
                                                   -metrics.averageCharWidth(), 0);
    // Beside its line where the label stands, level or sloping.
    const QRectF& plot = layout.magnitude;
    // Goes from a place in pixels back to a frequency, then to the infinite member's value there
    // and its height. The clamp holds an x outside the plot to the value at the nearer end of the
    // range.
    const auto y = [&](double x) {
        const double fraction = std::clamp((x - plot.left()) / plot.width(), 0.0, 1.0);
        return layout.yMagnitude(
            infiniteBarValue(drive, LogValueAt(fraction, m_from, m_to)));
    };
    // Where it stood last: after a keystroke most often where it stands again.
    std::size_t& last = m_labelPlaces[static_cast<int>(drive)];
    const Placed placed = LabelBeside(inner, sizes, y, above, ink, last);
    // Written through a reference into a mutable member, one slot for each drive, so this const
    // method can hand the place to its next call.
    last = placed.place;
    return placed;
}

QRectF ResponseChart::infiniteBarLabelBox(Drive drive) const {
    if (!m_member) {
        return {};
    }
    // One label's box needs the whole arrangement worked out, since the legend and the other label
    // decide what room is left.
    const Layout layout = layoutIn(rect());
    return overlaysIn(layout, inkIn(layout)).labels[static_cast<int>(drive)].box;
}

namespace {

// A mark standing on an earlier one is drawn as a ring this much larger.
constexpr double kRingScale = 1.8;

// Half the side of a plain mark's box, not the full side: a font 20 high gives 6, so a mark 12
// across and, at kRingScale, a ring 21.6 across.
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
    // A stride of 1 means that no peak was skipped, which the chart's signal reports as an empty
    // note.
    if (marks.stride == 1) {
        return {};
    }
    return tr("Marks thinned evenly so as not to touch: one in %1 shown")
        .arg(marks.stride);
}

// Turns the thinned peaks into boxes in their given order. The order matters: the first mark at a
// spot stays plain, and a later one there becomes the ring.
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
        // An infinite value is laid out at fraction 2, a full plot height above the top, and the
        // clamp brings it down to the top edge.
        const QPointF at(layout.x(peak.frequencyHz),
                         std::clamp(y, plot.top(), plot.bottom()));
        // The distance is the sum of the horizontal and vertical offsets. With a size of 6, a peak
        // 3 across and 2 down from an earlier mark's center gets a ring (5), while one 4 across
        // and 3 down does not (7).
        const bool ring = std::any_of(marks.begin(), marks.end(), [&](const Mark& mark) {
            return (mark.box.center() - at).manhattanLength() < size;
        });
        const double half = ring ? size * kRingScale : size;
        // A ring reaches no further past the plot than a mark does.
        const QRectF room =
            plot.adjusted(half - size, half - size, size - half, size - half);
        // For a plain mark the room is the plot itself. For a ring with size 6 and half 10.8 it is
        // 4.8 smaller on each side, so the ring's edge ends 10.8 - 4.8 = 6 past the plot, just as
        // a mark's does.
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

// Whether marks coincide depends on pixels, so the legend's row about rings can come and go as the
// chart is resized.
bool ResponseChart::anyRing(const Layout& layout) const {
    const std::vector<Mark> marks = marksAt(layout);
    return std::any_of(marks.begin(), marks.end(), [](const Mark& m) { return m.ring; });
}

// A mark standing on an earlier one is a larger ring around it, unfilled, so both show.
void ResponseChart::paintMarks(QPainter& painter, const Layout& layout) const {
    const Colours colours = ColoursOf(palette());
    const double size = MarkSize(font()) * kRingScale;
    painter.save();
    // Marks centered on the plot's edge reach past it, so the clip is widened by a ring's half
    // width; the save and restore keep it from the painting that follows.
    painter.setClipRect(layout.magnitude.adjusted(-size, -size, size, size));
    for (const Mark& mark : marksAt(layout)) {
        const Drive drive =
            mark.peak.drive == PeakDrive::Center ? Drive::Center : Drive::Edge;
        painter.setPen(QPen(ColourOf(colours, drive), 1.5));
        // The background fill hides the curve under a plain mark. A ring must stay unfilled, as it
        // is painted after the mark it surrounds.
        painter.setBrush(mark.ring ? QBrush(Qt::NoBrush) : QBrush(colours.background));
        mark.peak.kind == PeakKind::Resonance ? painter.drawEllipse(mark.box)
                                              : painter.drawRect(mark.box);
    }
    painter.restore();
}

ChartInk ResponseChart::inkIn(const Layout& layout) const {
    // For callers that have not built the curves' lines; one that already has them passes them to
    // the other overload and spares the second build.
    return inkIn(layout, magnitudeLines(layout));
}

// The curves as drawn, the dashed lines and the marks.
ChartInk ResponseChart::inkIn(const Layout& layout, const DrawnLines& lines) const {
    ChartInk ink;
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        const std::vector<QPolygonF>& drawn = lines[static_cast<int>(drive)];
        ink.lines.insert(ink.lines.end(), drawn.begin(), drawn.end());
        // Two points are enough for a value that is constant or a power of frequency, which is a
        // straight line on these axes.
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
            LimitReasonBox(measures(), layout.magnitude, axisOf(layout), m_limits)) {
        ink.boxes.push_back(*reason);
    }
    return ink;
}

ChartInk ResponseChart::ink() const {
    return m_member ? inkIn(layoutIn(rect())) : ChartInk{};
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
    // The drives' rows open every form; only the arrangement of the rows below them varies.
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
            // In the first, widest form the ring's words stay on one line and count towards the
            // width. In the later forms they wrap, so that a long sentence does not undo the
            // narrowing.
            form.push_back({{both}, forms.size() > 0});
        }
        forms.push_back(form);
    }
    return forms;
}

double EntryWidth(const LegendEntry& entry, const TextMeasures& metrics) {
    // Two line heights are set aside for the drive's sample line, of which PaintLegendForm draws
    // 1.6 and leaves 0.4 as a gap before the words.
    return (entry.drive ? metrics.height() * 2 : 0) +
           metrics.horizontalAdvance(entry.text);
}

double Separation(const TextMeasures& metrics) {
    return metrics.horizontalAdvance(QStringLiteral("   "));
}

// The width of the words: the widest row that does not wrap.
double FormWidth(const LegendForm& form, const TextMeasures& metrics) {
    double widest = 0;
    for (const LegendRow& row : form) {
        // Starting one gap below zero cancels the gap added after the last entry: widths 50 and 70
        // with a gap of 10 give -10 + 60 + 80 = 130.
        double width = -Separation(metrics);
        for (const LegendEntry& entry : row.entries) {
            width += EntryWidth(entry, metrics) + Separation(metrics);
        }
        widest = row.wraps ? widest : std::max(widest, width);
    }
    return widest;
}

double RowHeight(const LegendRow& row, double width, const TextMeasures& metrics) {
    // A wrapping row is measured by its first entry alone, so it must hold exactly one.
    return row.wraps ? metrics.wrappedHeight(width, row.entries.front().text)
                     : metrics.height();
}

QSizeF LegendSize(const LegendForm& form, const TextMeasures& metrics) {
    const double line = metrics.height();
    const double width = FormWidth(form, metrics);
    // With a line height of 20, three plain rows take 4 + 3 × 22 = 70. These margins and row gaps
    // must match the steps in PaintLegendForm, or the words would run out of the box.
    double height = line * 0.2;
    for (const LegendRow& row : form) {
        height += RowHeight(row, width, metrics) + line * 0.1;
    }
    return {width + line * 0.6, height};
}

void PaintLegendForm(QPainter& painter, const QRectF& box, const LegendForm& form,
                     const Colours& colours, const TextMeasures& metrics) {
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
            // The rectangle ends at the form's width, so the ring's words wrap at the same width
            // at which RowHeight measured them.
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
    // Without a member the wording falls back to a bar's, so the text can be asked for at any
    // time.
    const MemberWave wave = m_member ? m_member->wave : MemberWave::Longitudinal;
    return wave == MemberWave::Bending   ? tr("- - infinite beam")
           : wave == MemberWave::Torsion ? tr("- - infinite shaft")
                                         : tr("- - infinite bar");
}

Placed ResponseChart::legendBoxIn(const Layout& layout, const ChartInk& ink) const {
    return QuietestCorner(layout.magnitude, legendSizes(anyRing(layout)),
                          measures().height() * 0.3, ink);
}

const std::vector<QSizeF>& ResponseChart::legendSizes(bool ring) const {
    // The last word is only a key that tells the sizes with a ring row from those without; it is
    // never drawn.
    const QStringList words{legendText(Drive::Center), legendText(Drive::Edge),
                            infiniteText(), ring ? QStringLiteral("ring") : QString()};
    // Measured again only when the words or the font change, so moving or resizing the chart
    // reuses the sizes unless a ring appears or goes.
    if (!m_legendSizes || m_legendSizes->words != words ||
        m_legendSizes->font != font()) {
        std::vector<QSizeF> sizes;
        for (const LegendForm& form : LegendForms(words[0], words[1], words[2], ring)) {
            sizes.push_back(LegendSize(form, measures()));
        }
        m_legendSizes = LegendSizes{words, font(), std::move(sizes)};
    }
    // The reference points into the cache and holds only until a call with other words or another
    // font replaces it.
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
    // Built from the same words and the same ring test as legendSizes, so that legend.size picks
    // the form whose size was placed.
    const std::vector<LegendForm> forms =
        LegendForms(legendText(Drive::Center), legendText(Drive::Edge), infiniteText(),
                    anyRing(layout));
    PaintLegendForm(painter, legend.box, forms[legend.size], ColoursOf(palette()),
                    measures());
}
