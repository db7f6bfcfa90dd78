#pragma once

#include <QRect>
#include <QSize>

// Geometry of a dialog's window on a screen.

// At a fractional scale a frame edge that falls between device pixels is not drawn.
// Placing each control's edges on a grid of logical pixels that maps onto whole
// device pixels (every 2 at 1.5, every 4 at 1.25) draws every edge. Unlike rounding
// the scale itself, it keeps the size the user chose, and the text, which Qt renders
// at device resolution anyway, stays crisp. 1 where no grid of up to 8 fits.
int PixelGrid(qreal devicePixelRatio);

// The rectangle grown so that its first and its last pixel row and column, where a
// frame draws its edges, lie on the grid.
QRect OnGrid(const QRect& rect, int step);

// The window size that shows as much of `content` as `room` holds; a scroll bar
// along one side takes its width from the other.
QSize ScrolledSize(QSize content, QSize room, int bar);
