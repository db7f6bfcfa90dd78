#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <functional>
#include <optional>

#include "calc/measurement.h"

class QPainter;
class QPointF;
class QRectF;

// A measurement as the response chart shows it beside the model: its curve, its line
// in the readout, and what is wrong with a file that holds none.

// A hue of its own, standing 3:1 or more off the background like the model's curves.
QColor MeasurementColour(const QPalette& palette);

// The measured |Z| in the chart's unit through its points, placed by `place` (a
// frequency and a magnitude to a point), cut to the plot; each point marked where
// they lie apart.
void PaintMeasurement(QPainter& painter, const QPalette& palette,
                      const std::optional<Measurement>& measurement, ImpedanceUnit unit,
                      const QRectF& plot,
                      const std::function<QPointF(double, double)>& place);

// The readout's line for the measurement at a frequency, a line break first; empty
// where there is no measurement.
QString MeasurementReadout(const std::optional<Measurement>& measurement,
                           double frequency, ImpedanceUnit unit);

// One line: what is wrong and where.
QString MeasurementProblemText(const MeasurementError& error);
