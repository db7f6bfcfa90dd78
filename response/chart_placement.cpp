#include "response/chart_placement.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The places tried along a label's line, and off it in steps of half its height.
constexpr int kLabelPlaces = 24;
constexpr std::size_t kLabelSteps = 5;
// What covering a curve's segment, a mark and a box laid before weigh against a
// guide's: a hidden mark hides a peak's place, a hidden label or legend its words.
constexpr int kCurveWeight = 10;
constexpr int kMarkWeight = 10000;
constexpr int kBoxWeight = 1000000;
// From the second box in a row at one height on, a band counts them: it is built
// anyway for the third, and spares counting the second alone.
constexpr int kBandRun = 1;

// Separating axes: the box's two and the segment's normal. No allocation: a search
// for a place tries many boxes.
bool SegmentCrosses(const QPointF& a, const QPointF& b, const QRectF& box) {
    if (std::max(a.x(), b.x()) < box.left() || std::min(a.x(), b.x()) > box.right() ||
        std::max(a.y(), b.y()) < box.top() || std::min(a.y(), b.y()) > box.bottom()) {
        return false;
    }
    const QPointF along = b - a;
    const auto side = [&](const QPointF& corner) {
        const QPointF to = corner - a;
        return along.x() * to.y() - along.y() * to.x();
    };
    const double sides[] = {side(box.topLeft()), side(box.topRight()),
                            side(box.bottomLeft()), side(box.bottomRight())};
    const auto [low, high] = std::minmax_element(std::begin(sides), std::end(sides));
    return *low <= 0 && *high >= 0;
}

// The segments under the box: from the point before its left side to the first one
// past its right.
std::pair<qsizetype, qsizetype> SegmentsUnder(const QPolygonF& line, const QRectF& box) {
    const auto byX = [](const QPointF& p, double x) { return p.x() < x; };
    const auto first = std::lower_bound(line.begin(), line.end(), box.left(), byX);
    const auto last = std::lower_bound(first, line.end(), box.right(), byX);
    const auto from = first == line.begin() ? first : first - 1;
    const auto to = last == line.end() ? line.end() - 1 : last;
    return {from - line.begin(), to - line.begin()};
}

int SegmentsIn(const QPolygonF& line, const QRectF& box) {
    if (line.size() == 1) {
        return box.contains(line.front()) ? 1 : 0;
    }
    const auto [from, to] = SegmentsUnder(line, box);
    int count = 0;
    for (qsizetype k = from; k < to; ++k) {
        count += SegmentCrosses(line[k], line[k + 1], box) ? 1 : 0;
    }
    return count;
}

// Segments a run, for IndexedInk.
constexpr qsizetype kRun = 16;

int BoxesIn(const QRectF& box, const std::vector<QRectF>& boxes, int weight) {
    int count = 0;
    for (const QRectF& laid : boxes) {
        count += laid.intersects(box) ? weight : 0;
    }
    return count;
}

int MarksAndBoxesIn(const QRectF& box, const ChartInk& ink) {
    return BoxesIn(box, ink.marks, kMarkWeight) + BoxesIn(box, ink.boxes, kBoxWeight);
}

// A box's ink: the marks and boxes laid before it covers, counted first as the
// heaviest, then the segments of each line (the i-th of the lines, then of the guides)
// that `segmentsIn(line, i, most)` counts through it, exactly while that is below
// `most`. Exact below `limit`; counting stops once a box reaches it.
template <class SegmentsIn>
int Weighed(const ChartInk& ink, int marksAndBoxes, int limit, SegmentsIn segmentsIn) {
    int count = marksAndBoxes;
    std::size_t i = 0;
    for (const QPolygonF& line : ink.lines) {
        if (count >= limit) {
            return count;
        }
        count += segmentsIn(line, i++, (limit - count) / kCurveWeight + 1) * kCurveWeight;
    }
    for (const QPolygonF& guide : ink.guides) {
        if (count >= limit) {
            return count;
        }
        count += segmentsIn(guide, i++, limit - count);
    }
    return count;
}

}  // namespace

int InkIn(const QRectF& box, const ChartInk& ink) {
    return Weighed(ink, MarksAndBoxesIn(box, ink), std::numeric_limits<int>::max(),
                   [&box](const QPolygonF& line, std::size_t, int) {
                       return SegmentsIn(line, box);
                   });
}

IndexedInk::IndexedInk(const ChartInk& ink) : m_ink(ink), m_marks(ink.marks) {
    std::ranges::sort(m_marks, {}, &QRectF::left);
    for (const QRectF& mark : m_marks) {
        m_widestMark = std::max(m_widestMark, mark.width());
    }
    const auto index = [this](const QPolygonF& line) {
        Spans& spans = m_spans.emplace_back();
        for (qsizetype start = 0; start + 1 < line.size(); start += kRun) {
            const qsizetype end = std::min(start + kRun, line.size() - 1);
            double low = line[start].y(), high = low;
            for (qsizetype k = start + 1; k <= end; ++k) {
                low = std::min(low, line[k].y());
                high = std::max(high, line[k].y());
            }
            spans.emplace_back(low, high);
        }
    };
    std::for_each(ink.lines.begin(), ink.lines.end(), index);
    std::for_each(ink.guides.begin(), ink.guides.end(), index);
}

int IndexedInk::in(const QRectF& box, int limit) const {
    return Weighed(m_ink, marksAndBoxesIn(box), limit,
                   [&](const QPolygonF& line, std::size_t i, int most) {
                       return segmentsIn(line, m_spans[i], box, most);
                   });
}

// Only the marks whose left side lies within the widest mark's width of the box's
// sides can meet it.
int IndexedInk::marksAndBoxesIn(const QRectF& box) const {
    const auto first =
        std::ranges::lower_bound(m_marks, box.left() - m_widestMark, {}, &QRectF::left);
    int count = 0;
    for (auto mark = first; mark != m_marks.end() && mark->left() <= box.right();
         ++mark) {
        count += mark->intersects(box) ? kMarkWeight : 0;
    }
    return count + BoxesIn(box, m_ink.boxes, kBoxWeight);
}

// SegmentsIn's count: a run whose points all lie above or below the box has no segment
// that meets it, and one whose points all lie inside it has every segment in it.
int IndexedInk::segmentsIn(const QPolygonF& line, const Spans& spans, const QRectF& box,
                           int most) {
    if (line.size() == 1) {
        return box.contains(line.front()) ? 1 : 0;
    }
    const auto [from, to] = SegmentsUnder(line, box);
    int count = 0;
    for (qsizetype k = from; k < to && count < most;) {
        if (k % kRun == 0 && k + kRun <= to) {
            const auto& [low, high] = spans[std::size_t(k / kRun)];
            if (high < box.top() || low > box.bottom()) {
                k += kRun;
                continue;
            }
            if (low >= box.top() && high <= box.bottom() && line[k].x() >= box.left() &&
                line[k + kRun].x() <= box.right()) {
                count += kRun;
                k += kRun;
                continue;
            }
        }
        count += SegmentCrosses(line[k], line[k + 1], box) ? 1 : 0;
        ++k;
    }
    return count;
}

BandInk::BandInk(const ChartInk& ink, double top, double height)
    : m_ink(ink), m_top(top), m_height(height) {
    const auto count = [this, bottom = top + height](const QPolygonF& line) {
        std::vector<int>& before = m_meetsBefore.emplace_back(1, 0);
        before.reserve(line.size());
        for (qsizetype k = 0; k + 1 < line.size(); ++k) {
            const bool meets = std::max(line[k].y(), line[k + 1].y()) >= m_top &&
                               std::min(line[k].y(), line[k + 1].y()) <= bottom;
            before.push_back(before.back() + (meets ? 1 : 0));
        }
    };
    std::for_each(ink.lines.begin(), ink.lines.end(), count);
    std::for_each(ink.guides.begin(), ink.guides.end(), count);
}

bool BandInk::isOf(const QRectF& box) const {
    return box.top() == m_top && box.height() == m_height;
}

int BandInk::in(const QRectF& box, int limit) const {
    return Weighed(m_ink, MarksAndBoxesIn(box, m_ink), limit,
                   [&](const QPolygonF& line, std::size_t i, int) {
                       return segmentsIn(line, m_meetsBefore[i], box);
                   });
}

// A segment with both ends strictly between the box's sides meets it just where it
// meets the band: those count by a subtraction, the few across its sides one by one.
int BandInk::segmentsIn(const QPolygonF& line, const std::vector<int>& meetsBefore,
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
    // SegmentsIn's segments: from the one into the box to the one out of it.
    const qsizetype from = first == 0 ? 0 : first - 1;
    const qsizetype to = last == line.size() ? line.size() - 1 : last;
    // Those strictly inside: from the first point right of the left side to the
    // segment ending before the right side's first point.
    const qsizetype right =
        index(std::upper_bound(line.begin(), line.end(), box.left(), notAfter));
    const qsizetype innerFrom = std::min(std::max(from, right), to);
    const qsizetype innerTo = std::max(innerFrom, std::min(to, last - 1));
    int count = meetsBefore[innerTo] - meetsBefore[innerFrom];
    for (qsizetype k = from; k < innerFrom; ++k) {
        count += SegmentCrosses(line[k], line[k + 1], box) ? 1 : 0;
    }
    for (qsizetype k = innerTo; k < to; ++k) {
        count += SegmentCrosses(line[k], line[k + 1], box) ? 1 : 0;
    }
    return count;
}

namespace {

// The least inked of the boxes `at` gives for each index below `count`, in order; the
// first that covers nothing ends the search. Box `likely` is counted first: the least
// is at most its count, so a box is counted whole only while below that.
template <class BoxAt>
Placed Least(std::size_t count, const ChartInk& ink, BoxAt at, std::size_t likely = 0) {
    Placed best;
    int least = -1;
    // A band pays for itself over a run of boxes at one height, as beside a level
    // line; a box at a height of its own is counted alone.
    std::optional<BandInk> band;
    const IndexedInk indexed(ink);
    const int bound =
        likely < count ? indexed.in(at(likely).box) + 1 : std::numeric_limits<int>::max();
    int run = 0;
    QRectF previous;
    for (std::size_t i = 0; i < count && least != 0; ++i) {
        const auto [box, size, place] = at(i);
        const bool level =
            box.top() == previous.top() && box.height() == previous.height();
        run = level ? run + 1 : 0;
        previous = box;
        if (run >= kBandRun && !(band && band->isOf(box))) {
            band.emplace(ink, box.top(), box.height());
        }
        // Only a box below the least so far needs its whole count.
        const int limit = least < 0 ? bound : std::min(least, bound);
        const int inked =
            band && band->isOf(box) ? band->in(box, limit) : indexed.in(box, limit);
        if (least < 0 || inked < least) {
            best = {box, size, i};
            least = inked;
        }
    }
    return best;
}

}  // namespace

Placed QuietestCorner(const QRectF& plot, const std::vector<QSizeF>& sizes, double inset,
                      const ChartInk& ink) {
    const QRectF inner = plot.adjusted(inset, inset, -inset, -inset);
    return Least(sizes.size() * 4, ink, [&](std::size_t i) {
        const QSizeF& size = sizes[i / 4];
        const QPointF corners[] = {
            inner.topLeft(), inner.topRight() - QPointF(size.width(), 0),
            inner.bottomLeft() - QPointF(0, size.height()),
            inner.bottomRight() - QPointF(size.width(), size.height())};
        return Placed{QRectF(corners[i % 4], size), i / 4, i};
    });
}

Placed LabelBeside(const QRectF& plot, const std::vector<QSizeF>& sizes,
                   const std::function<double(double)>& y, bool above,
                   const ChartInk& ink, std::size_t likely) {
    const std::size_t perSize = 2 * kLabelPlaces;
    const std::size_t perStep = sizes.size() * perSize;
    return Least(
        kLabelSteps * perStep, ink,
        [&](std::size_t i) {
            const double step = static_cast<double>(i / perStep) / 2;
            const std::size_t size = i % perStep / perSize;
            const bool onAbove = (i % perSize < kLabelPlaces) == above;
            const int place = kLabelPlaces - 1 - static_cast<int>(i % kLabelPlaces);
            const QSizeF& box = sizes[size];
            const double span = std::max(0.0, plot.width() - box.width());
            const double left = plot.left() + span * place / (kLabelPlaces - 1);
            // The line's highest and lowest place under the label.
            const double atLeft = y(left), atRight = y(left + box.width());
            const double off = 2 + step * box.height();
            const double top = onAbove ? std::min(atLeft, atRight) - box.height() - off
                                       : std::max(atLeft, atRight) + off;
            const double lowest = std::max(plot.top(), plot.bottom() - box.height());
            return Placed{QRectF(QPointF(left, std::clamp(top, plot.top(), lowest)), box),
                          size, i};
        },
        likely);
}
