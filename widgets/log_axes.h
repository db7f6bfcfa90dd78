#pragma once

#include <string>
#include <vector>

// A chart's log axes, worked out apart from painting so that a test can hold them.

// A tick of a log axis: at a decade (a major tick, always labelled) or at 2 and 5
// times one (labelled where the axis spans few decades).
struct LogTick {
    double value;
    bool decade;
    bool labelled;
};

// The ticks from 1, 2 and 5 times the powers of ten that lie in [low, high].
std::vector<LogTick> LogTicks(double low, double high);

// A tick's label at the window's precision: four significant digits ("2000", "1e+05").
std::string TickLabel(double value);

// Whole decades around [low, high], for an axis that shows both ends with room.
struct LogRange {
    double low, high;
};
LogRange DecadesAround(double low, double high);

// Where a value lies on a log axis from `low` to `high`, as a fraction from 0 to 1:
// finite for any positive finite values, whatever their ratios.
double LogFraction(double value, double low, double high);
// The same for many values on one axis, the range's logarithm taken once.
class LogScale {
public:
    LogScale(double low, double high);
    double fraction(double value) const;

private:
    double m_low, m_logRange;
};
// The value at a fraction of a log axis, inside [low, high].
double LogValueAt(double fraction, double low, double high);
