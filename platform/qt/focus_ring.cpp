#include "platform/qt/focus_ring.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92
                                  : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a) + 0.05;
    const double lb = Luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// The highlight, darkened on a light palette and lightened on a dark one until it
// stands out from every background a control shows.
QColor RingColour(const QPalette& palette) {
    const QColor backgrounds[] = {palette.color(QPalette::Base),
                                  palette.color(QPalette::Button),
                                  palette.color(QPalette::Window)};
    const bool light = Luminance(palette.color(QPalette::Window)) > 0.5;
    QColor ring = palette.color(QPalette::Highlight);
    for (int step = 0; step < 20; ++step) {
        const bool clear =
            std::all_of(std::begin(backgrounds), std::end(backgrounds),
                        [&](const QColor& b) { return Contrast(ring, b) >= 4.5; });
        if (clear) {
            break;
        }
        ring = light ? ring.darker(115) : ring.lighter(115);
    }
    return ring;
}

}  // namespace

void DrawFocusRing(const QWidget& control, QWidget& target) {
    if (!control.hasFocus()) {
        return;
    }
    QPainter painter(&target);
    painter.setPen(QPen(RingColour(control.palette()), 2));
    painter.setBrush(Qt::NoBrush);
    // Pixels 1 and 2 in from each edge, in the target's coordinates.
    const QRect ring(target.mapFrom(&control, QPoint(0, 0)), control.size());
    painter.drawRect(QRectF(ring).adjusted(2, 2, -2, -2));
}

void RepaintFocusRing(QWidget& control) {
    control.update();
    for (QWidget* inside : control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        inside->update();
    }
}
