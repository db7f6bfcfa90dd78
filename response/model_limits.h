#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "response/text_measures.h"

class QPainter;

// Where a chart's model and numbers hold: the frequency above which the model no
// longer does, with its reason in words, and for each drive (center, end) the
// frequency above which the finite member's |Z| stays near the infinite member's.
struct ModelLimits {
    std::optional<double> validBelowHz;
    QString reason;
    std::array<std::optional<double>, 2> safeAboveHz;

    friend bool operator==(const ModelLimits&, const ModelLimits&) = default;
};

// How the chart places a frequency, and its range.
struct FrequencyAxis {
    std::function<double(double)> x;
    double from, to;
};

// The part of a plot where the model no longer holds; none where it holds over the
// whole range.
std::optional<QRectF> LimitShade(const QRectF& plot, const FrequencyAxis& axis,
                                 const ModelLimits& limits);

// Where the reason stands, in the chart's font: at the bottom right of the |Z| plot,
// where it is shaded.
std::optional<QRectF> LimitReasonBox(const TextMeasures& metrics, const QRectF& magnitude,
                                     const FrequencyAxis& axis,
                                     const ModelLimits& limits);

// The shade over both plots with the reason on `panel` in its box, and a dotted line in
// each drive's colour at its safe-above frequency, down both plots.
void PaintModelLimits(QPainter& painter, const QRectF& magnitude, const QRectF& phase,
                      const FrequencyAxis& axis, const ModelLimits& limits,
                      const QColor& text, const QColor& panel,
                      const std::array<QColor, 2>& drives, const TextMeasures& metrics);
