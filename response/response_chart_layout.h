#pragma once

// The response chart's plots in place, shared by the files of ResponseChart.
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "response/response_chart.h"
#include "widgets/log_axes.h"

// The highest place drawn on the |Z| axis, in its heights.
constexpr double kHighestFraction = 2;
// The phase axis reaches past a mass's and a spring's ±90° around its middle so
// their lines stay off its frame.
constexpr double kPhaseReach = 100;

inline QString Number(double value) {
    return QString::fromStdString(TickLabel(value));
}

// Where values stand on the magnitude axis from `low` to `high`, as fractions of it.
class MagnitudeScale {
public:
    MagnitudeScale(double low, double high, bool levels)
        : m_low(low), m_high(high), m_levels(levels), m_log(low, high) {}
    double fraction(double value) const {
        return value == HUGE_VAL ? kHighestFraction
               : m_levels        ? (value - m_low) / (m_high - m_low)
               : value > 0       ? m_log.fraction(value)
                                 : -1.0;
    }

private:
    double m_low, m_high;
    bool m_levels;
    LogScale m_log;
};

inline double MagnitudeFraction(double value, double low, double high, bool levels) {
    return MagnitudeScale(low, high, levels).fraction(value);
}

struct ResponseChart::Layout {
    QRectF magnitude, phase;
    double from, to, low, high;
    bool levels;         // the magnitude axis linear, in dB
    double phaseMiddle;  // degrees

    double x(double frequency) const { return xAt(LogFraction(frequency, from, to)); }
    double xAt(double fraction) const {
        return magnitude.left() + fraction * magnitude.width();
    }
    double yMagnitude(double value) const {
        return yMagnitudeAt(MagnitudeFraction(value, low, high, levels));
    }
    // A value far above the axis is held just above it: the painter is given places
    // near the plot only, and the line into the plot keeps its slope within a pixel.
    double yMagnitudeAt(double fraction) const {
        return magnitude.bottom() -
               std::clamp(fraction, -0.01, kHighestFraction) * magnitude.height();
    }
    // A phase is drawn within half a turn of the panel's middle, where it is continuous.
    // Most already are, and the remainder would leave them as they are.
    double yPhase(double degrees) const {
        const double from = degrees - phaseMiddle;
        const double off = std::abs(from) <= 180 ? from : std::remainder(from, 360.0);
        return phase.center().y() - off / kPhaseReach * phase.height() / 2;
    }
};
