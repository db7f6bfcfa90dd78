#include "widgets/log_axes.h"

#include <cmath>

#include "calc/finite_bar.h"
#include "calc/text/printf_format.h"

namespace {

// More decades than this, and only the decades carry labels.
constexpr double kFewDecades = 3.5;

}  // namespace

std::vector<LogTick> LogTicks(double low, double high) {
    std::vector<LogTick> ticks;
    if (!(low > 0 && high > low && std::isfinite(high))) {
        return ticks;
    }
    const bool few = std::log10(high) - std::log10(low) <= kFewDecades;
    for (int exponent = static_cast<int>(std::floor(std::log10(low)));
         exponent <= static_cast<int>(std::ceil(std::log10(high))); ++exponent) {
        const double decade = std::pow(10.0, exponent);
        for (const double step : {1.0, 2.0, 5.0}) {
            const double value = step * decade;
            // A hair of slack, so that an end that is a tick stays one.
            if (value >= low * (1 - 1e-12) && value <= high * (1 + 1e-12)) {
                ticks.push_back({value, step == 1.0, step == 1.0 || few});
            }
        }
    }
    return ticks;
}

std::string TickLabel(double value) {
    return Sprintf("%.4g", value);
}

LogRange DecadesAround(double low, double high) {
    const double bottom = std::pow(10.0, std::floor(std::log10(low)));
    double top = std::pow(10.0, std::ceil(std::log10(high)));
    if (top <= bottom) {
        top = bottom * 10;
    }
    return {bottom, top};
}

namespace {

// Each ratio's logarithm where the ratio is a normal double, which keeps the digits of
// a narrow range; else the difference of logarithms, which cannot overflow.
double LogOfRatio(double a, double b) {
    const double ratio = a / b;
    return std::isnormal(ratio) ? std::log(ratio) : std::log(a) - std::log(b);
}

}  // namespace

LogScale::LogScale(double low, double high)
    : m_low(low), m_logRange(LogOfRatio(high, low)) {}

double LogScale::fraction(double value) const {
    return LogOfRatio(value, m_low) / m_logRange;
}

double LogFraction(double value, double low, double high) {
    return LogScale(low, high).fraction(value);
}

double LogValueAt(double fraction, double low, double high) {
    return LogScaleAt(low, high, fraction);
}
