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

// m' c_B = m' w / k.
Complex MassSpeed(const BendingBeam& beam, double frequency) {
    return beam.massPerLength * AngularFrequency(frequency) /
           BendingWavenumber(beam, frequency);
}

// B (1 + j eta) k / w.
Complex RigidityOverSpeed(const BendingBeam& beam, double frequency) {
    return beam.rigidity * Complex(1.0, beam.lossFactor) *
           BendingWavenumber(beam, frequency) / AngularFrequency(frequency);
}

// 1 / cosh z from e^{-|Re z|}, which cannot overflow.
Complex Sech(Complex z) {
    const Complex e = std::exp(z.real() < 0 ? z : -z);
    return 2.0 * e / (1.0 + e * e);
}

// The products of the beam's functions at x = kl, each over cos x cosh x where x is
// large (so that none overflows) or as its Maclaurin series where it is small (so
// that sin cosh - cos sinh ~ 2x^3/3 and cos cosh - 1 ~ -x^4/6 keep their digits).
struct BeamFunctions {
    Complex cc;       // cos cosh
    Complex ccMinus;  // cos cosh - 1
    Complex ccPlus;   // cos cosh + 1
    Complex ss;       // sin sinh
    Complex sumSC;    // sin cosh + cos sinh
    Complex diffSC;   // sin cosh - cos sinh
};

// sum over n of t_n, t_0 = first, t_{n+1} = t_n (-4 x^4) / ((m+1)..(m+4)), m = m0 + 4n:
// each of the products above has this form. Eight terms leave < 1e-20 for |x| <= 1.
Complex Series(Complex first, int m0, Complex x) {
    const Complex step = -4.0 * x * x * x * x;
    Complex term = first, sum = first;
    for (int m = m0; m < m0 + 32; m += 4) {
        term *= step / (double(m + 1) * (m + 2) * (m + 3) * (m + 4));
        sum += term;
    }
    return sum;
}

constexpr double kSeriesRadius = 1;

BeamFunctions FunctionsAt(Complex x) {
    if (std::abs(x) < kSeriesRadius) {
        const Complex ccMinus = Series(-x * x * x * x / 6.0, 4, x);
        return {1.0 + ccMinus,         ccMinus,
                2.0 + ccMinus,         Series(x * x, 2, x),
                Series(2.0 * x, 1, x), Series(2.0 * x * x * x / 3.0, 3, x)};
    }
    const Complex t = std::tan(x), h = std::tanh(x);
    const Complex s = Sech(kJ * x) * Sech(x);  // 1 / (cos cosh)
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
    const double lossless = std::sqrt(AngularFrequency(frequency)) *
                            std::sqrt(std::sqrt(beam.massPerLength / beam.rigidity));
    return lossless * LossRoot(beam.lossFactor);
}

BendingWave BendingWaveAt(const BendingBeam& beam, double frequency) {
    const double k = BendingWavenumber(beam, frequency).real();
    const double speed = AngularFrequency(frequency) / k;
    return {speed, 2 * speed, 2 * std::numbers::pi / k};
}

std::complex<double> InfiniteBeamForceImpedance(const BendingBeam& beam,
                                                double frequency) {
    return Complex(2.0, 2.0) * MassSpeed(beam, frequency);
}

std::complex<double> FreeEndForceImpedance(const BendingBeam& beam, double frequency) {
    return Complex(0.5, 0.5) * MassSpeed(beam, frequency);
}

std::complex<double> InfiniteBeamMomentImpedance(const BendingBeam& beam,
                                                 double frequency) {
    return Complex(2.0, -2.0) * RigidityOverSpeed(beam, frequency);
}

std::complex<double> FreeEndMomentImpedance(const BendingBeam& beam, double frequency) {
    return Complex(0.5, -0.5) * RigidityOverSpeed(beam, frequency);
}

// Z = F / (jw w) = -j m' c_B / (w B k^3 / F); at the center twice a guided end of L/2.
std::optional<std::complex<double>> FiniteBeamForceImpedance(const BendingBeam& beam,
                                                             double length, BeamEnds ends,
                                                             BeamDrive drive,
                                                             double frequency) {
    const bool center = drive == BeamDrive::Center;
    const double part = center ? 0.5 * length : length;
    const Complex x = BendingWavenumber(beam, frequency) * part;
    const Complex receptance = Receptance(FunctionsAt(x), ends, center);
    const Complex z =
        (center ? 2.0 : 1.0) * -kJ * MassSpeed(beam, frequency) / receptance;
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
