#pragma once

#include <QPolygonF>
#include <QRectF>
#include <functional>
#include <vector>

// What a box laid over the |Z| plot may cover: the curves as drawn (each part ordered
// by x), the marks' squares, and boxes laid before it (the legend, a label), which it
// covers only where no place is left.
struct ChartInk {
    std::vector<QPolygonF> lines;
    std::vector<QRectF> marks;
    std::vector<QRectF> boxes;
};

// How much ink a box covers: the segments of the lines through it, a mark as many as
// a plot's width, a box laid before more still. Binary searches on x keep it to the
// segments under the box.
int InkIn(const QRectF& box, const ChartInk& ink);

// Of the plot's four corners, `inset` in, the box of `size` covering the least ink;
// the top left where several tie.
QRectF QuietestCorner(const QRectF& plot, const QSizeF& size, double inset,
                      const ChartInk& ink);

// A label of `size` just above or below a horizontal line at `y`, inside the plot, at
// the place along it covering the least ink; towards the right and on the `above`
// side where several tie.
QRectF LabelBeside(const QRectF& plot, const QSizeF& size, double y, bool above,
                   const ChartInk& ink);
// The same beside a line that slopes, at `y(x)`: the label clear of it over its width.
QRectF LabelBeside(const QRectF& plot, const QSizeF& size,
                   const std::function<double(double)>& y, bool above,
                   const ChartInk& ink);
