#include "widgets/clipped_polyline.h"

#include <algorithm>
#include <optional>

namespace {

// The part of a segment inside the rectangle, as the fractions of its length where it
// enters and leaves (Liang and Barsky); none where it misses the rectangle.
std::optional<std::pair<double, double>> Inside(QPointF from, QPointF to,
                                                const QRectF& rect) {
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    // For each edge, the outward step along the segment and the room before the edge.
    const std::pair<double, double> edges[] = {{-dx, from.x() - rect.left()},
                                               {dx, rect.right() - from.x()},
                                               {-dy, from.y() - rect.top()},
                                               {dy, rect.bottom() - from.y()}};
    double enter = 0, leave = 1;
    for (const auto& [step, room] : edges) {
        if (step == 0) {
            if (room < 0) {
                return std::nullopt;
            }
            continue;
        }
        const double at = room / step;
        if (step < 0) {
            enter = std::max(enter, at);
        } else {
            leave = std::min(leave, at);
        }
    }
    if (enter > leave) {
        return std::nullopt;
    }
    return std::pair(enter, leave);
}

QPointF At(QPointF from, QPointF to, double fraction) {
    return fraction == 0 ? from : fraction == 1 ? to : from + (to - from) * fraction;
}

}  // namespace

bool SegmentMeetsRect(QPointF from, QPointF to, const QRectF& rect) {
    return Inside(from, to, rect).has_value();
}

std::vector<QPolygonF> ClippedPolyline(const QPolygonF& line, const QRectF& rect) {
    std::vector<QPolygonF> parts;
    QPolygonF part;
    const auto finish = [&] {
        if (part.size() > 1) {
            parts.push_back(part);
        }
        part.clear();
    };
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const auto inside = Inside(line[i], line[i + 1], rect);
        if (!inside) {
            finish();
            continue;
        }
        if (inside->first > 0) {
            finish();
        }
        if (part.isEmpty()) {
            part << At(line[i], line[i + 1], inside->first);
        }
        part << At(line[i], line[i + 1], inside->second);
        if (inside->second < 1) {
            finish();
        }
    }
    finish();
    return parts;
}
