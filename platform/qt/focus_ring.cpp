/*
 * Draws the focus ring over a control that has the focus, and repaints the control with its direct
 * children when the focus changes.
 */
#include "platform/qt/focus_ring.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "colour/contrast.h"

void DrawFocusRing(const QWidget& control, QWidget& target) {
    if (!control.hasFocus()) {
        return;
    }
    QPainter painter(&target);
    painter.setPen(QPen(FocusRingColour(control.palette()), 2));
    painter.setBrush(Qt::NoBrush);
    // Pixels 1 and 2 in from each edge, in the target's coordinates.
    const QRect ring(target.mapFrom(&control, QPoint(0, 0)), control.size());
    // For a control of 100 by 30 the rectangle spans 2 to 98 and 2 to 28, and the pen reaches one
    // pixel to each side.
    painter.drawRect(QRectF(ring).adjusted(2, 2, -2, -2));
}

void RepaintFocusRing(QWidget& control) {
    control.update();
    for (QWidget* inside : control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        inside->update();
    }
}
