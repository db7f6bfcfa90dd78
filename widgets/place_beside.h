#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window opens beside its owner, so that it leaves the owner's results in
// view: right of the owner if it fits on the screen, else left, else below, else
// above; where none fits, the place that covers least of the owner. The window stays
// whole on the screen as far as its size allows. All in the screen's coordinates,
// frames included.
QPoint PlaceBeside(QSize window, const QRect& owner, const QRect& screen);

// Moves a window that is not shown yet to its place beside its owner, on the
// available part of the owner's screen.
void PlaceBeside(QWidget& window, const QWidget& owner);
