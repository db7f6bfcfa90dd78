#pragma once

#include <QPolygonF>
#include <QRectF>
#include <vector>

// The parts of an open polyline inside a rectangle (its edges included), each an open
// polyline of its own, in order. A chart clips its lines so before it draws them,
// because an SVG file written by QSvgGenerator carries no clip; QPolygonF::intersected
// would close the line into a polygon. Points inside keep their exact values.
std::vector<QPolygonF> ClippedPolyline(const QPolygonF& line, const QRectF& rect);

// Whether a segment meets the rectangle (its edges included): what ClippedPolyline of
// the two points would keep something of, without building the parts.
bool SegmentMeetsRect(QPointF from, QPointF to, const QRectF& rect);
