#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The mouse's own readout while it hovers: a dashed line through both plots at `x`
// and its text in a box at the top of the |Z| plot, kept inside it.
void PaintHoverReadout(QPainter& painter, const QRectF& magnitude, const QRectF& phase,
                       double x, const QString& text, const QColor& textColour,
                       const QColor& panel);
