#include "response/chart_placement.h"

#include <algorithm>

namespace {

// The places tried along a label's line, and off it in steps of half its height.
constexpr int kLabelPlaces = 24;
constexpr std::size_t kLabelSteps = 5;
// What covering a curve's segment, a mark and a box laid before weigh against a
// guide's: a hidden mark hides a peak's place, a hidden label or legend its words.
constexpr int kCurveWeight = 10;
constexpr int kMarkWeight = 10000;
constexpr int kBoxWeight = 1000000;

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

int SegmentsIn(const QPolygonF& line, const QRectF& box) {
    if (line.size() == 1) {
        return box.contains(line.front()) ? 1 : 0;
    }
    const auto byX = [](const QPointF& p, double x) { return p.x() < x; };
    const auto first = std::lower_bound(line.begin(), line.end(), box.left(), byX);
    const auto last = std::lower_bound(first, line.end(), box.right(), byX);
    // From the point before the box to the first one past it.
    const auto from = first == line.begin() ? first : first - 1;
    const auto to = last == line.end() ? line.end() - 1 : last;
    int count = 0;
    for (auto at = from; at < to; ++at) {
        count += SegmentCrosses(*at, *(at + 1), box) ? 1 : 0;
    }
    return count;
}

}  // namespace

int InkIn(const QRectF& box, const ChartInk& ink) {
    int count = 0;
    for (const QPolygonF& line : ink.lines) {
        count += SegmentsIn(line, box) * kCurveWeight;
    }
    for (const QPolygonF& guide : ink.guides) {
        count += SegmentsIn(guide, box);
    }
    for (const QRectF& mark : ink.marks) {
        count += mark.intersects(box) ? kMarkWeight : 0;
    }
    for (const QRectF& laid : ink.boxes) {
        count += laid.intersects(box) ? kBoxWeight : 0;
    }
    return count;
}

namespace {

// The least inked of the boxes `at` gives for each index below `count`, in order; the
// first that covers nothing ends the search.
template <class BoxAt>
Placed Least(std::size_t count, const ChartInk& ink, BoxAt at) {
    Placed best;
    int least = -1;
    for (std::size_t i = 0; i < count && least != 0; ++i) {
        const auto [box, size] = at(i);
        const int inked = InkIn(box, ink);
        if (least < 0 || inked < least) {
            best = {box, size};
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
        return Placed{QRectF(corners[i % 4], size), i / 4};
    });
}

Placed LabelBeside(const QRectF& plot, const std::vector<QSizeF>& sizes,
                   const std::function<double(double)>& y, bool above,
                   const ChartInk& ink) {
    const std::size_t perSize = 2 * kLabelPlaces;
    const std::size_t perStep = sizes.size() * perSize;
    return Least(kLabelSteps * perStep, ink, [&](std::size_t i) {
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
                      size};
    });
}
