#include "calc/peak_extremum.h"

#include <algorithm>

namespace {

// Far below the 1e-9 asked for, and above the slope's rounding: a step of 1e-6 of
// the half width leaves the difference's own error near 1e-12 of it.
constexpr double kStepOfWidth = 1e-6;
constexpr double kSmallestStep = 1e-14;  // of the frequency, some 50 ulps
constexpr double kTolerance = 1e-13;     // of the frequency
constexpr int kMostSteps = 200;

}  // namespace

// The Illinois form of false position on the slope's sign: a bracket that shrinks
// from both sides, superlinearly.
std::optional<double> ExtremumBetween(const std::function<double(double)>& squared,
                                      double lo, double hi, double width, bool greatest) {
    const double h = std::max(kStepOfWidth * width, kSmallestStep * hi);
    const double sign = greatest ? -1.0 : 1.0;
    const auto slope = [&](double f) { return sign * (squared(f + h) - squared(f - h)); };
    double a = lo, b = hi, sa = slope(a), sb = slope(b);
    if (!(sa < 0 && sb > 0)) {
        return std::nullopt;
    }
    int kept = 0;  // the side kept last: -1 the lower end moved, 1 the upper
    for (int step = 0; step < kMostSteps && b - a > kTolerance * b; ++step) {
        double c = (a * sb - b * sa) / (sb - sa);
        if (!(c > a && c < b)) {
            c = 0.5 * (a + b);
        }
        const double sc = slope(c);
        if (sc == 0) {
            return c;
        }
        if (sc < 0) {
            a = c, sa = sc;
            sb *= kept == -1 ? 0.5 : 1.0;
            kept = -1;
        } else {
            b = c, sb = sc;
            sa *= kept == 1 ? 0.5 : 1.0;
            kept = 1;
        }
    }
    return 0.5 * (a + b);
}
