#include "calc/bending.h"

#include <cmath>
#include <numbers>

#include "calc/units.h"

namespace {

using Complex = std::complex<double>;
constexpr Complex kJ{0.0, 1.0};

bool PositiveAndFinite(double value) {
    return value > 0 && std::isfinite(value);
}

double AngularFrequency(double frequency) {
    return 2 * std::numbers::pi * frequency;
}

// (1 + j eta)^(-1/4): arg -atan(eta) / 4, so that Re k > 0 and Im k <= 0 and the
// wave e^{-jkx} travels and decays towards +x.
Complex LossRoot(double lossFactor) {
    return std::pow(Complex(1.0, lossFactor), -0.25);
}

// The beam's powers for one frequency's numbers: its length and ends are not asked.
FiniteBeam Worked(const BendingBeam& beam) {
    return FiniteBeamOf(beam, 0, BeamEnds::Free);
}

Complex Wavenumber(const FiniteBeam& beam, double w) {
    return (std::sqrt(w) * beam.wavenumberScale) * beam.lossRoot;
}

// m' c_B = m' w / k.
Complex MassSpeed(const BendingBeam& beam, double w, Complex k) {
    return beam.massPerLength * w / k;
}

Complex MassSpeed(const FiniteBeam& beam, double frequency) {
    const double w = AngularFrequency(frequency);
    return MassSpeed(beam.beam, w, Wavenumber(beam, w));
}

// B (1 + j eta) k / w.
Complex RigidityOverSpeed(const FiniteBeam& beam, double frequency) {
    const double w = AngularFrequency(frequency);
    return beam.beam.rigidity * Complex(1.0, beam.beam.lossFactor) * Wavenumber(beam, w) /
           w;
}

// The products of the beam's functions at x = kl, each over cos x cosh x, where x is
// not small, so that none overflows.
struct BeamFunctions {
    Complex cc;       // cos cosh
    Complex ccMinus;  // cos cosh - 1
    Complex ccPlus;   // cos cosh + 1
    Complex ss;       // sin sinh
    Complex sumSC;    // sin cosh + cos sinh
    Complex diffSC;   // sin cosh - cos sinh
};

// tanh v and sech v from e^{-|v|} and e^{-2|v|} - 1, which neither overflow nor lose
// digits near 0.
struct Hyperbolic {
    double tanh, sech;
};

Hyperbolic HyperbolicOf(double v) {
    const double e = std::exp(-std::abs(v));
    const double m = std::expm1(-2 * std::abs(v));
    return {std::copysign(-m / (2 + m), v), 2 * e / (2 + m)};
}

// With x = a + jb, each function over the cosh of a or b, which cancels:
//   tan x = (sin a cos a sech^2 b + j tanh b) / (cos^2 a sech^2 b + tanh^2 b)
//   tanh x = (tanh a + j sin b cos b sech^2 a) / (tanh^2 a + cos^2 b sech^2 a)
//   1 / (cos x cosh x) = sech a sech b / ((cos a - j sin a tanh b)
//                                          (cos b + j sin b tanh a))
// Real functions only, and the denominators are sums of squares: nothing cancels
// near a root.
BeamFunctions FunctionsAt(Complex x) {
    const double sa = std::sin(x.real()), ca = std::cos(x.real());
    const double sb = std::sin(x.imag()), cb = std::cos(x.imag());
    const Hyperbolic ha = HyperbolicOf(x.real()), hb = HyperbolicOf(x.imag());
    const double sa2 = ha.sech * ha.sech, sb2 = hb.sech * hb.sech;
    const Complex t =
        Complex(sa * ca * sb2, hb.tanh) / (ca * ca * sb2 + hb.tanh * hb.tanh);
    const Complex h =
        Complex(ha.tanh, sb * cb * sa2) / (ha.tanh * ha.tanh + cb * cb * sa2);
    const Complex product = Complex(ca, -sa * hb.tanh) * Complex(cb, sb * ha.tanh);
    const Complex s = ha.sech * hb.sech * std::conj(product) / std::norm(product);
    return {1.0, 1.0 - s, 1.0 + s, t * h, t + h, t - h};
}

// w / F times B k^3 at the driven end of a length l (x = kl): the driven end free or
// guided (zero slope, as each half of a beam driven at its center).
Complex Receptance(const BeamFunctions& f, BeamEnds far, bool guided) {
    switch (far) {
        case BeamEnds::Free:
            return guided ? -f.ccPlus / f.sumSC : f.diffSC / f.ccMinus;
        case BeamEnds::Pinned:
            return guided ? f.diffSC / (2.0 * f.cc) : -2.0 * f.ss / f.diffSC;
        case BeamEnds::Clamped:
            return guided ? -f.ccMinus / f.sumSC : f.diffSC / f.ccPlus;
    }
    return {};
}

// sum over n of t_n, t_0 = 1, t_{n+1} = t_n (-4 x^4) / ((m+1)..(m+4)), m = m0 + 4n:
// each product above over its leading term, x^2 for sin sinh (m0 = 2), 2x for
// sin cosh + cos sinh (1), 2x^3/3 for sin cosh - cos sinh (3) and -x^4/6 for
// cos cosh - 1 (4). Eight terms leave < 1e-20 for |x| <= 1.
Complex Series(int m0, Complex x) {
    const Complex step = -4.0 * x * x * x * x;
    Complex term = 1.0, sum = 1.0;
    for (int m = m0; m < m0 + 32; m += 4) {
        term *= step / (double(m + 1) * (m + 2) * (m + 3) * (m + 4));
        sum += term;
    }
    return sum;
}

constexpr double kSeriesRadius = 1;

// For a small x the receptance is r / x (the beam moves as a mass) or r x^3 (it bends
// as a spring), r from the series over their leading terms: a power of x alone would
// underflow at the lowest frequencies.
struct SmallReceptance {
    Complex r;
    bool spring;
};

SmallReceptance SmallArgumentReceptance(Complex x, BeamEnds far, bool guided) {
    const Complex a = Series(4, x);
    const Complex ccMinus = -x * x * x * x / 6.0 * a;  // 0 where it underflows
    switch (far) {
        case BeamEnds::Free:
            return guided
                       ? SmallReceptance{-(2.0 + ccMinus) / (2.0 * Series(1, x)), false}
                       : SmallReceptance{-4.0 * Series(3, x) / a, false};
        case BeamEnds::Pinned:
            return guided ? SmallReceptance{Series(3, x) / (3.0 * (1.0 + ccMinus)), true}
                          : SmallReceptance{-3.0 * Series(2, x) / Series(3, x), false};
        case BeamEnds::Clamped:
            return guided ? SmallReceptance{a / (12.0 * Series(1, x)), true}
                          : SmallReceptance{2.0 * Series(3, x) / (3.0 * (2.0 + ccMinus)),
                                            true};
    }
    return {};
}

// The envelope of |Z / Z_inf| over the phase of the wave that comes back, reflected
// as it is at every end here, is the ratio of the distances of r e^{j phi} from j and
// from -1: it reaches 1.1 when the round trip leaves r = s - sqrt(s^2 - 1),
// s = sqrt(1 + R^4) / (R^2 - 1), R = 1.1. Returns the decay -Im(k l) for that r.
double SafeDecay() {
    const double r2 = 1.1 * 1.1;
    const double s = std::sqrt(1 + r2 * r2) / (r2 - 1);
    const double roundTrip = 1 / (s + std::sqrt(s * s - 1));
    return -0.5 * std::log(roundTrip);
}

// Z = F / (jw w) = -j m' c_B / (w B k^3 / F); at the center twice a guided end of L/2.
// With x = kl small, m' c_B / (r / x) = m' w l / r and m' c_B / (r x^3) =
// B (1 + j eta) / (w l^3 r), since x^4 = w^2 m' l^4 / (B (1 + j eta)).
Complex FiniteBeamZ(const FiniteBeam& finite, double l, bool center, double frequency) {
    const BendingBeam& beam = finite.beam;
    const double w = AngularFrequency(frequency);
    const Complex k = Wavenumber(finite, w);
    const Complex x = k * l;
    const Complex scale = (center ? 2.0 : 1.0) * -kJ;
    if (std::abs(x) < kSeriesRadius) {
        const SmallReceptance small = SmallArgumentReceptance(x, finite.ends, center);
        return small.spring
                   ? scale *
                         (beam.rigidity * Complex(1.0, beam.lossFactor) / (l * l * l)) /
                         w / small.r
                   : scale * (beam.massPerLength * l * w) / small.r;
    }
    return scale * MassSpeed(beam, w, k) /
           Receptance(FunctionsAt(x), finite.ends, center);
}

}  // namespace

std::optional<BendingBeam> BendingBeamOf(double modulusPsi, double densityLbmIn3,
                                         const Section& inches, double lossFactor) {
    if (!PositiveAndFinite(modulusPsi) || !PositiveAndFinite(densityLbmIn3) ||
        !(lossFactor >= 0 && lossFactor <= 1)) {
        return std::nullopt;
    }
    const double density = densityLbmIn3 * kLbfSec2PerLbmIn;
    return BendingBeam{density * inches.area, modulusPsi * inches.secondMoment,
                       lossFactor};
}

std::complex<double> BendingWavenumber(const BendingBeam& beam, double frequency) {
    return Wavenumber(Worked(beam), AngularFrequency(frequency));
}

BendingWave BendingWaveAt(const BendingBeam& beam, double frequency) {
    return BendingWaveAt(Worked(beam), frequency);
}

BendingWave BendingWaveAt(const FiniteBeam& beam, double frequency) {
    const double w = AngularFrequency(frequency);
    const double k = Wavenumber(beam, w).real();
    const double speed = w / k;
    return {speed, 2 * speed, 2 * std::numbers::pi / k};
}

std::complex<double> InfiniteBeamForceImpedance(const BendingBeam& beam,
                                                double frequency) {
    return InfiniteBeamForceImpedance(Worked(beam), frequency);
}

std::complex<double> InfiniteBeamForceImpedance(const FiniteBeam& beam,
                                                double frequency) {
    return Complex(2.0, 2.0) * MassSpeed(beam, frequency);
}

std::complex<double> FreeEndForceImpedance(const BendingBeam& beam, double frequency) {
    return FreeEndForceImpedance(Worked(beam), frequency);
}

std::complex<double> FreeEndForceImpedance(const FiniteBeam& beam, double frequency) {
    return Complex(0.5, 0.5) * MassSpeed(beam, frequency);
}

std::complex<double> InfiniteBeamMomentImpedance(const BendingBeam& beam,
                                                 double frequency) {
    return InfiniteBeamMomentImpedance(Worked(beam), frequency);
}

std::complex<double> InfiniteBeamMomentImpedance(const FiniteBeam& beam,
                                                 double frequency) {
    return Complex(2.0, -2.0) * RigidityOverSpeed(beam, frequency);
}

std::complex<double> FreeEndMomentImpedance(const BendingBeam& beam, double frequency) {
    return FreeEndMomentImpedance(Worked(beam), frequency);
}

std::complex<double> FreeEndMomentImpedance(const FiniteBeam& beam, double frequency) {
    return Complex(0.5, -0.5) * RigidityOverSpeed(beam, frequency);
}

std::optional<std::complex<double>> FiniteBeamForceImpedance(const BendingBeam& beam,
                                                             double length, BeamEnds ends,
                                                             BeamDrive drive,
                                                             double frequency) {
    return FiniteBeamForceImpedance(FiniteBeamOf(beam, length, ends), drive, frequency);
}

FiniteBeam FiniteBeamOf(const BendingBeam& beam, double length, BeamEnds ends) {
    return {beam, length, ends, LossRoot(beam.lossFactor),
            std::sqrt(std::sqrt(beam.massPerLength / beam.rigidity))};
}

std::optional<std::complex<double>> FiniteBeamForceImpedance(const FiniteBeam& beam,
                                                             BeamDrive drive,
                                                             double frequency) {
    const bool center = drive == BeamDrive::Center;
    const Complex z =
        FiniteBeamZ(beam, center ? 0.5 * beam.length : beam.length, center, frequency);
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) {
        return std::nullopt;
    }
    return z;
}

// The reflected wave's round trip decays as e^{-2 y}, y = -Im(k l): for a free end
// l = L, at the center l = L / 2. The near field, e^{-Re(k l)}, has died by then.
std::optional<double> SafeAboveHz(const BendingBeam& beam, double length,
                                  BeamDrive drive) {
    if (!(beam.lossFactor > 0)) {
        return std::nullopt;
    }
    const double part = drive == BeamDrive::Center ? 0.5 * length : length;
    const double k = SafeDecay() / (-LossRoot(beam.lossFactor).imag() * part);
    const double w = k * k * std::sqrt(beam.rigidity / beam.massPerLength);
    return w / (2 * std::numbers::pi);
}

std::complex<double> ForceImpedanceSi(std::complex<double> lbfSecPerIn) {
    return lbfSecPerIn * NewtonSecondsPerMetrePerLbfSecPerInch();
}

std::complex<double> MomentImpedanceSi(std::complex<double> lbfInSec) {
    return lbfInSec * (N_PER_LBF * kMPerIn);
}
