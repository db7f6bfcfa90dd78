#include "calc/plate.h"

#include <array>
#include <cmath>
#include <numbers>

#include "calc/units.h"

namespace {

using Complex = std::complex<double>;

// Gauss-Legendre nodes and weights on [0, 1]: enough for the edge integrand, which
// is smooth along the lifted path, to reach the last digit.
constexpr int kNodes = 48;
struct Rule {
    std::array<double, kNodes> node, weight;
};

Rule GaussLegendre() {
    Rule rule{};
    for (int i = 0; i < kNodes; ++i) {
        double x = std::cos(std::numbers::pi * (i + 0.75) / (kNodes + 0.5));
        double derivative = 1;
        for (int iteration = 0; iteration < 100; ++iteration) {
            double p = 1, previous = 0;  // P_n(x) by the three-term recurrence
            for (int n = 1; n <= kNodes; ++n) {
                const double next = ((2 * n - 1) * x * p - (n - 1) * previous) / n;
                previous = p;
                p = next;
            }
            derivative = kNodes * (x * p - previous) / (x * x - 1);
            const double step = p / derivative;
            x -= step;
            if (std::abs(step) < 1e-16) {
                break;
            }
        }
        rule.node[i] = 0.5 * (1 - x);
        rule.weight[i] = 1 / ((1 - x * x) * derivative * derivative);
    }
    return rule;
}

// The transformed edge deflection's denominator at t = kappa / k, mu2 on the branch
// that radiates outwards (the principal roots, continued from above the real axis).
Complex EdgeDenominator(Complex t, double nu) {
    const Complex mu1 = std::sqrt(t * t + 1.0);
    const Complex mu2 = std::sqrt(t - 1.0) * std::sqrt(t + 1.0);
    const Complex a1 = (1 - nu) * t * t + 1.0, a2 = (1 - nu) * t * t - 1.0;
    return mu2 * a1 * a1 - mu1 * a2 * a2;
}

// The integral of 1 / D over t > 0: straight pieces from 0 through 0.5 + 0.5j and
// 2 + 0.5j to the real axis at 4, and beyond it t = 4 / u over u in (0, 1], where the
// integrand falls as t^-3.
Complex EdgeIntegral(double nu) {
    const Rule rule = GaussLegendre();
    constexpr std::array<Complex, 4> kPath{Complex(0, 0), Complex(0.5, 0.5),
                                           Complex(2, 0.5), Complex(4, 0)};
    Complex sum = 0;
    for (int i = 0; i < kNodes; ++i) {
        for (std::size_t piece = 0; piece + 1 < kPath.size(); ++piece) {
            const Complex along = kPath[piece + 1] - kPath[piece];
            const Complex t = kPath[piece] + rule.node[i] * along;
            sum += rule.weight[i] * along / EdgeDenominator(t, nu);
        }
        const double u = rule.node[i], far = kPath.back().real();
        sum += rule.weight[i] * far / (u * u) / EdgeDenominator(far / u, nu);
    }
    return sum;
}

Complex LossyStiffnessMassRoot(const Plate& plate) {
    return std::sqrt(PlateBendingStiffness(plate) * Complex(1, plate.lossFactor) *
                     PlateMassPerArea(plate));
}

}  // namespace

double PlateBendingStiffness(const Plate& plate) {
    const double h = plate.thickness, nu = plate.poissonRatio;
    return plate.modulus * h * h * h / (12.0 * (1.0 - nu * nu));
}

double PlateMassPerArea(const Plate& plate) {
    return plate.density * kLbfSec2PerLbmIn * plate.thickness;
}

double FreeEdgeConstant(double poissonRatio) {
    // The integral is imaginary (to rounding): the edge impedance is real.
    return std::numbers::pi / (2.0 * -EdgeIntegral(poissonRatio).imag());
}

PlateImpedances PlateForceImpedances(const Plate& plate) {
    const Complex root = LossyStiffnessMassRoot(plate);
    return {8.0 * root, FreeEdgeConstant(plate.poissonRatio) * root};
}

PlateWave PlateBendingWave(const Plate& plate, double frequency) {
    const double w = 2.0 * std::numbers::pi * frequency;
    const double k =
        std::sqrt(w) *
        std::pow(PlateMassPerArea(plate) / PlateBendingStiffness(plate), 0.25);
    return {k, w / k, 2.0 * std::numbers::pi / k};
}

double ThinPlateValidBelow(const Plate& plate) {
    const double lambda = kThinPlateWavelengths * plate.thickness;
    return 2.0 * std::numbers::pi *
           std::sqrt(PlateBendingStiffness(plate) / PlateMassPerArea(plate)) /
           (lambda * lambda);
}
