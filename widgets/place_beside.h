#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// A widget of an owner whose property of this name is true shows what a window
// placed beside the owner must cover last: a result.
inline constexpr char kKeepInView[] = "keepInView";

// Where a window opens beside its owner, so that it leaves the owner's results in
// view: right of the owner if it fits on the screen, else left, else below, else
// above; where none fits, the place along the owner or in a corner of the screen
// that covers least of `keep` (the owner, where empty), then least of the owner.
// The window stays whole on the screen as far as its size allows. All in the
// screen's coordinates, frames included.
QPoint PlaceBeside(QSize window, const QRect& owner, const QRect& screen,
                   const QRect& keep = {});

// Moves a window that is not shown yet to its place beside its owner, on the
// available part of the owner's screen, keeping the owner's widgets marked
// kKeepInView in view where it can.
void PlaceBeside(QWidget& window, const QWidget& owner);
