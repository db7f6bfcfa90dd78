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

bool SegmentCrosses(const QPointF& a, const QPointF& b, const QRectF& box) {
    return !ClippedPolyline(QPolygonF{a, b}, box).empty();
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
        count += SegmentsIn(line, box);
    }
    for (const QRectF& mark : ink.marks) {
        count += mark.intersects(box) ? kMarkWeight : 0;
    }
    for (const QRectF& laid : ink.boxes) {
        count += laid.intersects(box) ? kBoxWeight : 0;
    }
    return count;
}

QRectF QuietestCorner(const QRectF& plot, const QSizeF& size, double inset,
                      const ChartInk& ink) {
    const QRectF inner = plot.adjusted(inset, inset, -inset, -inset);
    const QPointF corners[] = {
        inner.topLeft(), inner.topRight() - QPointF(size.width(), 0),
        inner.bottomLeft() - QPointF(0, size.height()),
        inner.bottomRight() - QPointF(size.width(), size.height())};
    QRectF best;
    int least = -1;
    for (const QPointF& corner : corners) {
        const QRectF box(corner, size);
        const int count = InkIn(box, ink);
        if (least < 0 || count < least) {
            best = box;
            least = count;
        }
    }
    return best;
}

QRectF LabelBeside(const QRectF& plot, const QSizeF& size, double y, bool above,
                   const ChartInk& ink) {
    return LabelBeside(
        plot, size, [y](double) { return y; }, above, ink);
}

QRectF LabelBeside(const QRectF& plot, const QSizeF& size,
                   const std::function<double(double)>& y, bool above,
                   const ChartInk& ink) {
    const double lowest = std::max(plot.top(), plot.bottom() - size.height());
    const double span = std::max(0.0, plot.width() - size.width());
    QRectF best;
    int least = -1;
    for (const bool side : {above, !above}) {
        for (int i = kLabelPlaces - 1; i >= 0; --i) {
            const double left = plot.left() + span * i / (kLabelPlaces - 1);
            // The line's highest and lowest place under the label.
            const double atLeft = y(left), atRight = y(left + size.width());
            const double high = std::min(atLeft, atRight),
                         low = std::max(atLeft, atRight);
            const double top = side ? high - size.height() - 2 : low + 2;
            const QRectF box(QPointF(left, std::clamp(top, plot.top(), lowest)), size);
            const int count = InkIn(box, ink);
            if (least < 0 || count < least) {
                best = box;
                least = count;
            }
        }
    }
    return best;
}
