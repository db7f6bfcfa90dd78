#pragma once

// The response chart's colours, shared by the files of ResponseChart.
#include <QColor>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "calc/finite_bar.h"
#include "colour/contrast.h"

struct Colours {
    QColor background, text, grid, center, edge, panel;
};

// The highlight for the center and a hue across the wheel for the end, each made to
// stand 3:1 or more off the background, in a light theme and a dark one.
inline Colours ColoursOf(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    const float hue = highlight.hsvHueF() < 0 ? 0.6f : highlight.hsvHueF();
    const QColor across =
        QColor::fromHsvF(std::fmod(hue + 0.45f, 1.0f),
                         std::max(0.6f, highlight.hsvSaturationF()), highlight.valueF());
    QColor grid = palette.color(QPalette::Text);
    grid.setAlphaF(0.22f);
    // Behind a label over the curves: the background, a little see-through.
    QColor panel = base;
    panel.setAlphaF(0.85f);
    return {base,
            palette.color(QPalette::Text),
            grid,
            StandingOut(highlight, {base}, 3.0),
            StandingOut(across, {base}, 3.0),
            panel};
}

inline const QColor& ColourOf(const Colours& colours, Drive drive) {
    return drive == Drive::Center ? colours.center : colours.edge;
}
