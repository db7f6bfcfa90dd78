#include "response/chart_placement.h"

#include <QLineF>
#include <algorithm>

#include "widgets/clipped_polyline.h"

namespace {

// The places tried along a label's line.
constexpr int kLabelPlaces = 24;
// What covering a mark and a box laid before weigh against a segment of a curve: a
// hidden mark hides a peak's place, a hidden label or legend its words.
constexpr int kMarkWeight = 1000;
constexpr int kBoxWeight = 100000;

// The ink of a band of the plot's height, for the boxes that fill it from top to
// bottom: for each line, how many of its segments before each one meet the band. A
// segment with both ends strictly between a box's sides meets the box just where it
// meets the band, so a box counts those by a subtraction and clips only the few across
// its sides; the counts are InkIn's, tried along a line for a fraction of the work.
class BandInk {
public:
    BandInk(const ChartInk& ink, double top, double height) : m_ink(ink) {
        // Sides so far out that they cut no segment.
        const QRectF band(-1e300, top, 2e300, height);
        for (const QPolygonF& line : ink.lines) {
            std::vector<int>& before = m_meetsBefore.emplace_back(1, 0);
            before.reserve(line.size());
            for (qsizetype k = 0; k + 1 < line.size(); ++k) {
                const bool meets = Meets(line[k], line[k + 1], band);
                before.push_back(before.back() + (meets ? 1 : 0));
            }
        }
    }

    int in(const QRectF& box) const {
        int count = 0;
        for (std::size_t i = 0; i < m_ink.lines.size(); ++i) {
            count += segmentsIn(m_ink.lines[i], m_meetsBefore[i], box);
        }
        for (const QRectF& mark : m_ink.marks) {
            count += mark.intersects(box) ? kMarkWeight : 0;
        }
        for (const QRectF& laid : m_ink.boxes) {
            count += laid.intersects(box) ? kBoxWeight : 0;
        }
        return count;
    }

private:
    // SegmentMeetsRect's answer for the band, clipping only the segments that cross
    // it: one a pixel off it stays off whatever the rounding, and one with an end in
    // it meets it.
    static bool Meets(const QPointF& a, const QPointF& b, const QRectF& band) {
        if (std::max(a.y(), b.y()) < band.top() - 1 ||
            std::min(a.y(), b.y()) > band.bottom() + 1) {
            return false;
        }
        const auto inside = [&band](const QPointF& p) {
            return p.y() >= band.top() && p.y() <= band.bottom();
        };
        return inside(a) || inside(b) || SegmentMeetsRect(a, b, band);
    }

    // The segments from the one into the box to the one out of it that meet it.
    static int segmentsIn(const QPolygonF& line, const std::vector<int>& meetsBefore,
                          const QRectF& box) {
        if (line.size() == 1) {
            return box.contains(line.front()) ? 1 : 0;
        }
        const auto before = [](const QPointF& p, double x) { return p.x() < x; };
        const auto notAfter = [](double x, const QPointF& p) { return x < p.x(); };
        const auto index = [&line](auto at) { return qsizetype(at - line.begin()); };
        const qsizetype first =
            index(std::lower_bound(line.begin(), line.end(), box.left(), before));
        const qsizetype last =
            index(std::lower_bound(line.begin(), line.end(), box.right(), before));
        const qsizetype from = first == 0 ? 0 : first - 1;
        const qsizetype to = last == line.size() ? line.size() - 1 : last;
        // Both ends strictly between the sides: from the first point right of the left
        // side to the segment ending before the right side's first point.
        const qsizetype right =
            index(std::upper_bound(line.begin(), line.end(), box.left(), notAfter));
        const qsizetype innerFrom = std::min(std::max(from, right), to);
        const qsizetype innerTo = std::max(innerFrom, std::min(to, last - 1));
        int count = meetsBefore[innerTo] - meetsBefore[innerFrom];
        const auto clip = [&](qsizetype k) {
            count += SegmentMeetsRect(line[k], line[k + 1], box) ? 1 : 0;
        };
        for (qsizetype k = from; k < innerFrom; ++k) {
            clip(k);
        }
        for (qsizetype k = innerTo; k < to; ++k) {
            clip(k);
        }
        return count;
    }

    const ChartInk& m_ink;
    std::vector<std::vector<int>> m_meetsBefore;
};

}  // namespace

int InkIn(const QRectF& box, const ChartInk& ink) {
    return BandInk(ink, box.top(), box.height()).in(box);
}

QRectF QuietestCorner(const QRectF& plot, const QSizeF& size, double inset,
                      const ChartInk& ink) {
    const QRectF inner = plot.adjusted(inset, inset, -inset, -inset);
    const double top = inner.top(), bottom = inner.bottom() - size.height();
    const BandInk rows[] = {{ink, top, size.height()}, {ink, bottom, size.height()}};
    const struct {
        QPointF corner;
        const BandInk& row;
    } corners[] = {{inner.topLeft(), rows[0]},
                   {QPointF(inner.right() - size.width(), top), rows[0]},
                   {QPointF(inner.left(), bottom), rows[1]},
                   {QPointF(inner.right() - size.width(), bottom), rows[1]}};
    QRectF best;
    int least = -1;
    for (const auto& [corner, row] : corners) {
        const QRectF box(corner, size);
        const int count = row.in(box);
        if (least < 0 || count < least) {
            best = box;
            least = count;
        }
    }
    return best;
}

QRectF LabelBeside(const QRectF& plot, const QSizeF& size, double y, bool above,
                   const ChartInk& ink) {
    const double lowest = std::max(plot.top(), plot.bottom() - size.height());
    const double tops[] = {above ? y - size.height() - 2 : y + 2,
                           above ? y + 2 : y - size.height() - 2};
    const double span = std::max(0.0, plot.width() - size.width());
    QRectF best;
    int least = -1;
    for (const double top : tops) {
        const double at = std::clamp(top, plot.top(), lowest);
        const BandInk band(ink, at, size.height());
        for (int i = kLabelPlaces - 1; i >= 0; --i) {
            const QRectF box(QPointF(plot.left() + span * i / (kLabelPlaces - 1), at),
                             size);
            const int count = band.in(box);
            if (least < 0 || count < least) {
                best = box;
                least = count;
            }
        }
    }
    return best;
}
