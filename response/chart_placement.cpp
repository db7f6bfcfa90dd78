#include "response/chart_placement.h"

#include <QLineF>
#include <algorithm>
#include <utility>

#include "widgets/clipped_polyline.h"

namespace {

// The places tried along a label's line.
constexpr int kLabelPlaces = 24;
// What covering a mark and a box laid before weigh against a segment of a curve: a
// hidden mark hides a peak's place, a hidden label or legend its words.
constexpr int kMarkWeight = 1000;
constexpr int kBoxWeight = 100000;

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
        // A segment with an end inside meets the box; most of those near a label do.
        const bool meets = box.contains(*at) || box.contains(*(at + 1)) ||
                           SegmentMeetsRect(*at, *(at + 1), box);
        count += meets ? 1 : 0;
    }
    return count;
}

// The ink a box between `top` and `bottom` may cover: the runs of segments that come
// within a pixel of the band (the pixel keeps rounding from dropping one that touches
// it), so that each place tried along a label's line tests a few segments, not all.
ChartInk InkNearBand(const ChartInk& ink, double top, double bottom) {
    ChartInk near{{}, ink.marks, ink.boxes};
    const auto touches = [&](const QPointF& a, const QPointF& b) {
        return std::max(a.y(), b.y()) >= top - 1 && std::min(a.y(), b.y()) <= bottom + 1;
    };
    for (const QPolygonF& line : ink.lines) {
        if (line.size() == 1) {
            near.lines.push_back(line);
            continue;
        }
        QPolygonF run;
        for (qsizetype i = 0; i + 1 < line.size(); ++i) {
            if (!touches(line[i], line[i + 1])) {
                if (!run.isEmpty()) {
                    near.lines.push_back(std::exchange(run, {}));
                }
                continue;
            }
            if (run.isEmpty()) {
                run << line[i];
            }
            run << line[i + 1];
        }
        if (!run.isEmpty()) {
            near.lines.push_back(run);
        }
    }
    return near;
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
    const double lowest = std::max(plot.top(), plot.bottom() - size.height());
    const double tops[] = {above ? y - size.height() - 2 : y + 2,
                           above ? y + 2 : y - size.height() - 2};
    const double span = std::max(0.0, plot.width() - size.width());
    QRectF best;
    int least = -1;
    for (const double top : tops) {
        const double at = std::clamp(top, plot.top(), lowest);
        const ChartInk near = InkNearBand(ink, at, at + size.height());
        for (int i = kLabelPlaces - 1; i >= 0; --i) {
            const QRectF box(QPointF(plot.left() + span * i / (kLabelPlaces - 1), at),
                             size);
            const int count = InkIn(box, near);
            if (least < 0 || count < least) {
                best = box;
                least = count;
            }
        }
    }
    return best;
}
