/*
 * Closed-form frequency limits for a bar, computed from the arguments alone;
 * RoundPolarRadiusOfGyration supplies a radius that ThinBarValidBelow can take.
 */
#include "calc/bar_limits.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

std::optional<double> ThinBarValidBelow(double speed, double poissonRatio,
                                        double polarRadiusOfGyration) {
    if (poissonRatio == 0) {
        return std::nullopt;
    }
    // At the 0.01 tolerance kept is 0.99 and the root about 0.141, so the limit is near 0.0225
    // speed / (nu r_p).
    const double kept = 1.0 - kThinBarSpeedTolerance;
    return speed * std::sqrt(1.0 - kept * kept) /
           (2.0 * std::numbers::pi * poissonRatio * polarRadiusOfGyration);
}

double RoundPolarRadiusOfGyration(double area) {
    return std::sqrt(area / (2.0 * std::numbers::pi));
}

SafeAbove FiniteSafeAbove(double speed, double length, double lossFactor) {
    const std::complex<double> root = std::sqrt(std::complex<double>(1, lossFactor));
    const double a = std::abs(root);
    const double r = std::min((1.0 + kSafeTolerance - a) / (1.0 + kSafeTolerance + a),
                              (a - 1.0 + kSafeTolerance) / (a + 1.0 - kSafeTolerance));
    // Without loss r is still positive (about 0.048 at a = 1), but sin(arg) below would be zero; r
    // <= 0 has no usable logarithm.
    if (lossFactor <= 0 || r <= 0) {
        return {};
    }
    // Im(k L / s) = -k L sin(arg s) / a.
    const double kL = a * std::log(1.0 / r) / (2.0 * std::sin(std::arg(root)));
    const double edge = kL * speed / (2.0 * std::numbers::pi * length);
    return {2.0 * edge, edge};
}
