#pragma once

#include <QRect>
#include <span>

#include "platform/dialog_template.h"

class QFont;
class QWidget;

// Dialog units to pixels: a horizontal unit is a quarter of the base width, a
// vertical unit an eighth of the base height, rounded as MulDiv rounds.
struct DialogBaseUnits {
    int x;
    int y;

    QRect toPixels(int x, int y, int cx, int cy) const;
};

// The base units of a font: the average width of A-Z a-z and the font's height.
DialogBaseUnits FontBaseUnits(const QFont& font);

// The font's base units, each widened to the smallest value at which every control
// shows its texts whole (its own text, list entries, sizing text).
DialogBaseUnits FittingBaseUnits(std::span<const DialogControl> controls,
                                 std::span<QWidget* const> widgets);
