#include "calc/beam_roots.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// pi / 4 less its double (sin of the double pi is pi less it): with it a = (n + q /
// 4) pi is rounded once, to the nearest double, for any n.
constexpr double kQuarterPi = 0.25 * std::numbers::pi;
constexpr double kQuarterPiTail = 0.25 * 1.2246467991473532e-16;

// Each root as x = a + delta, a = (n + quarters / 4) pi.
int Quarters(BeamCharacteristic equation) {
    switch (equation) {
        case BeamCharacteristic::CosCoshIsOne:
            return 2;
        case BeamCharacteristic::TanIsTanh:
            return 1;
        case BeamCharacteristic::SinIsZero:
            return 0;
        case BeamCharacteristic::TanIsMinusTanh:
            return -1;
        case BeamCharacteristic::CosCoshIsMinusOne:
        case BeamCharacteristic::CosIsZero:
            return -2;
    }
    return 0;
}

struct ValueAndSlope {
    double value, slope;
};

// An increasing h(delta) with h(lo) <= 0 <= h(hi), solved by Newton's steps kept
// inside the bracket (a bisection where a step would leave it).
template <class H>
double SafeguardedNewton(const H& h, double lo, double hi, double guess) {
    double delta = guess;
    for (int step = 0; step < 100; ++step) {
        const ValueAndSlope v = h(delta);
        if (v.value == 0) {
            return delta;
        }
        (v.value < 0 ? lo : hi) = delta;
        double next = delta - v.value / v.slope;
        if (!(next > lo && next < hi)) {
            next = 0.5 * (lo + hi);
        }
        if (std::abs(next - delta) <=
                std::numeric_limits<double>::epsilon() * std::abs(delta) ||
            next == lo || next == hi) {
            return next;
        }
        delta = next;
    }
    return delta;
}

// cos x cosh x = s with x = (m + 1/2) pi + delta is sin delta = t sech x, t = +1 for
// an odd n of either equation and -1 for an even one; the root lies on t's side.
double CosCoshDelta(double a, std::int64_t n) {
    const double t = n % 2 == 1 ? 1.0 : -1.0;
    const auto h = [a, t](double d) {
        const double sech = 1 / std::cosh(a + d);
        return ValueAndSlope{std::sin(d) - t * sech,
                             std::cos(d) + t * sech * std::tanh(a + d)};
    };
    const double half = 0.5 * std::numbers::pi;
    return SafeguardedNewton(h, t > 0 ? 0.0 : -half, t > 0 ? half : 0.0,
                             std::asin(t / std::cosh(a)));
}

// tan x = sigma tanh x with x = (n + sigma / 4) pi + delta is, exactly,
// tan delta = sigma' e^{-2x} with sigma' = -sigma: tanh x = (1 - e^{-2x}) / (1 +
// e^{-2x}).
double TanTanhDelta(double a, double sign) {
    const auto h = [a, sign](double d) {
        const double e = std::exp(-2 * (a + d));
        const double t = std::tan(d);
        return ValueAndSlope{t - sign * e, 1 + t * t + 2 * sign * e};
    };
    const double quarter = 0.25 * std::numbers::pi;
    return SafeguardedNewton(h, sign > 0 ? 0.0 : -quarter, sign > 0 ? quarter : 0.0,
                             std::atan(sign * std::exp(-2 * a)));
}

}  // namespace

double CharacteristicRoot(BeamCharacteristic equation, std::int64_t n) {
    const double quarters = static_cast<double>(4 * n + Quarters(equation));
    const double a = std::fma(quarters, kQuarterPi, quarters * kQuarterPiTail);
    switch (equation) {
        case BeamCharacteristic::CosCoshIsOne:
        case BeamCharacteristic::CosCoshIsMinusOne:
            return a + CosCoshDelta(a, n);
        case BeamCharacteristic::TanIsTanh:
            return a + TanTanhDelta(a, -1);
        case BeamCharacteristic::TanIsMinusTanh:
            return a + TanTanhDelta(a, 1);
        case BeamCharacteristic::SinIsZero:
        case BeamCharacteristic::CosIsZero:
            return a;
    }
    return a;
}
