#include "calc/timoshenko.h"

#include <cmath>
#include <numbers>

#include "calc/bending.h"
#include "calc/units.h"

namespace {

using Complex = std::complex<double>;
constexpr Complex kJ{0.0, 1.0};

bool PositiveAndFinite(double value) {
    return value > 0 && std::isfinite(value);
}

// The two roots k^2 of E I k^4 - w^2 rho I (1 + E / (kappa G)) k^2 - w^2 rho A
// + w^4 rho^2 I / (kappa G) = 0, the second formed as c / q so that neither loses its
// digits to the other.
struct Roots {
    Complex first, second;
};

Roots SquaredWavenumbers(const TimoshenkoBeam& beam, double w) {
    const Complex shear = beam.shearCoefficient * beam.shearModulus;
    const double w2rho = w * w * beam.density;
    const Complex a = beam.modulus * beam.secondMoment;
    const Complex b = -w2rho * beam.secondMoment * (1.0 + beam.modulus / shear);
    const Complex c = -w2rho * beam.area + w2rho * w2rho * beam.secondMoment / shear;
    const Complex d = std::sqrt(b * b - 4.0 * a * c);
    const Complex q = -0.5 * ((std::real(std::conj(b) * d) >= 0) ? b + d : b - d);
    return {q / a, c / q};
}

// The root of k^2 whose wave e^{-jkx} travels or decays towards +x.
Complex Outgoing(Complex squared) {
    const Complex k = std::sqrt(squared);
    return k.imag() > 0 ? -k : k;
}

// |Z_EB / Z_T - 1| at w.
double Departure(const TimoshenkoBeam& timoshenko, const BendingBeam& euler, double w) {
    const double f = w / (2 * std::numbers::pi);
    return std::abs(InfiniteBeamForceImpedance(euler, f) /
                        TimoshenkoInfiniteBeamForceImpedance(timoshenko, f) -
                    1.0);
}

constexpr double kTolerance = 0.05;

}  // namespace

// For x > 0 w = W1 e^{-j k1 x} + W2 e^{-j k2 x} and the rotation psi = P_i W_i with
// P = -j (k^2 - w^2 rho / (kappa G)) / k (from the shear equation). The force's
// symmetry asks psi(0) = 0, and the shear kappa G A (w' - psi) = -F / 2 at 0+.
std::complex<double> TimoshenkoInfiniteBeamForceImpedance(const TimoshenkoBeam& beam,
                                                          double frequency) {
    const double w = 2 * std::numbers::pi * frequency;
    const Roots roots = SquaredWavenumbers(beam, w);
    const Complex k1 = Outgoing(roots.first), k2 = Outgoing(roots.second);
    const Complex shear = beam.shearCoefficient * beam.shearModulus;
    const Complex s = w * w * beam.density / shear;
    const Complex p1 = -kJ * (k1 * k1 - s) / k1, p2 = -kJ * (k2 * k2 - s) / k2;
    const Complex w2 = -p1 / p2;  // for W1 = 1
    const Complex force =
        -2.0 * shear * beam.area * ((-kJ * k1 - p1) + (-kJ * k2 - p2) * w2);
    return force / (kJ * w * (1.0 + w2));
}

// The departure grows with frequency as (k r)^2, r^2 = I / A: bracketed upwards from
// k r = 1e-3 in octaves, then halved in log w to the double's precision.
std::optional<double> EulerBernoulliLimitHz(double modulusPsi, double shearModulusPsi,
                                            double densityLbmIn3, double poisson,
                                            const Section& inches) {
    if (!inches.height || !inches.shear || !PositiveAndFinite(shearModulusPsi) ||
        !std::isfinite(poisson)) {
        return std::nullopt;
    }
    const auto euler = BendingBeamOf(modulusPsi, densityLbmIn3, inches, 0);
    if (!euler) {
        return std::nullopt;
    }
    const TimoshenkoBeam timoshenko{densityLbmIn3 * kLbfSec2PerLbmIn,
                                    inches.area,
                                    inches.secondMoment,
                                    modulusPsi,
                                    shearModulusPsi,
                                    inches.shear->At(poisson)};
    const double k = 1e-3 / std::sqrt(inches.secondMoment / inches.area);
    double low = k * k * std::sqrt(euler->rigidity / euler->massPerLength);
    double high = 2 * low;
    for (int i = 0; i < 60 && Departure(timoshenko, *euler, high) < kTolerance; ++i) {
        low = high;
        high *= 2;
    }
    for (int i = 0; i < 60; ++i) {
        const double middle = std::sqrt(low * high);
        (Departure(timoshenko, *euler, middle) < kTolerance ? low : high) = middle;
    }
    return 0.5 * (low + high) / (2 * std::numbers::pi);
}
