#include "calc/finite_bar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/units.h"

namespace {

using Complex = std::complex<double>;

struct SinCos {
    double sin, cos;
};

// The helpers of FactorsAt below are forced inline: a sweep calls them at every
// frequency, and as calls their results go through memory (a tenth of a sweep).

// sin(pi t) and cos(pi t), exact where t is a multiple of 1/2: at a resonance or an
// antiresonance without loss the impedance is then exactly zero or not finite.
[[gnu::always_inline]] inline SinCos SinCosPi(double t) {
    if (!std::isfinite(t)) {
        return {t - t, t - t};  // NaN, and no quadrant to convert to an int
    }
    const double r = t - 2.0 * std::nearbyint(t * 0.5);        // [-1, 1], exact
    const double quadrant = std::nearbyint(r * 2.0);           // -2 to 2
    const double a = std::numbers::pi * (r - quadrant * 0.5);  // [-pi/4, pi/4]
    const double s = std::sin(a), c = std::cos(a);
    switch (static_cast<int>(quadrant)) {
        case 1:
            return {c, -s};
        case -1:
            return {-c, s};
        case 2:
        case -2:
            return {-s, -c};
        default:
            return {s, c};
    }
}

// The product of two complex numbers, written out: the library's own product checks
// for infinities and NaNs by a call on every multiplication, which a sweep of many
// frequencies feels, and the values here are finite by then.
Complex Times(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(),
            a.real() * b.imag() + a.imag() * b.real()};
}

// Beyond this |Im| of the argument cos^2 and sin^2 vanish beside sinh^2, and
// sinh and cosh would soon overflow.
constexpr double kLargeImaginary = 20;

// The parts of pi t that tan and cot are made of: sin and cos of the real part, y the
// imaginary part and its sinh and cosh (where |y| is not large).
struct Angle {
    double sin, cos, y, sinh, cosh;
};

[[gnu::always_inline]] inline Angle AngleOf(Complex t) {
    const SinCos x = SinCosPi(t.real());
    const double y = std::numbers::pi * t.imag();
    if (std::abs(y) > kLargeImaginary) {
        return {x.sin, x.cos, y, 0, 0};
    }
    // sinh and cosh from one exponential, with no digits lost for a small y.
    const double e = std::expm1(std::abs(y));  // e^|y| - 1
    const double inverse = 0.5 / (e + 1.0);
    return {x.sin, x.cos, y, std::copysign(e * (e + 2.0) * inverse, y),
            0.5 * (e + 1.0) + inverse};
}

// The parts of 2 pi t from those of pi t, by the double-angle formulas: one sine and
// one exponential serve both drives.
[[gnu::always_inline]] inline Angle Doubled(const Angle& a) {
    const double y = 2.0 * a.y;
    const bool large = std::abs(y) > kLargeImaginary;
    return {2.0 * a.sin * a.cos, (a.cos - a.sin) * (a.cos + a.sin), y,
            large ? 0.0 : 2.0 * a.sinh * a.cosh,
            large ? 0.0 : 1.0 + 2.0 * a.sinh * a.sinh};
}

// tan(pi t) or, with `cotangent`, cot(pi t), written so that neither overflows nor
// loses its digits: tan(x + iy) = (sin x cos x + i sinh y cosh y) / (cos^2 x +
// sinh^2 y), and cot with sin^2 x below and the imaginary part negated. The
// denominator is scaled by its larger term first, so that a tiny angle (cot near 0)
// does not square to nothing; both terms zero, the value is infinite and not finite.
[[gnu::always_inline]] inline Complex TanOrCot(const Angle& a, bool cotangent) {
    const double sign = cotangent ? -1.0 : 1.0;
    if (std::abs(a.y) > kLargeImaginary) {
        return {4.0 * a.sin * a.cos * std::exp(-2.0 * std::abs(a.y)),
                sign * std::copysign(1.0, a.y)};
    }
    const double across = cotangent ? a.sin : a.cos;
    const double along = cotangent ? a.cos : a.sin;
    const double scale = std::max(std::abs(across), std::abs(a.sinh));
    const double p = across / scale, q = a.sinh / scale;
    const double inverse = 1.0 / (p * p + q * q);  // from 1/2 to 1
    return {p * along / scale * inverse, sign * (q * a.cosh) / scale * inverse};
}

// Z_end / Z0 from the angle k'L: j s tan(k'L) for a free far end, -j s cot(k'L) for
// a fixed one, with s = sqrt(1 + j eta).
[[gnu::always_inline]] inline Complex EndFactor(const FiniteBar& bar, const Angle& kL) {
    return Times(bar.endScale, TanOrCot(kL, bar.ends == BarEnds::Fixed));
}

// c / (4 L) for the length a drive sees: the whole bar at an end, a half at the
// center.
double Quarter(const FiniteBar& bar, Drive drive) {
    return (drive == Drive::Center ? 2.0 * bar.fundamental : bar.fundamental) * 0.25;
}

// Below this many wavelengths in the bar tan and cot are their argument and its
// reciprocal to every digit: a factor is then linear in the frequency (a mass) or in
// its reciprocal (a spring), and may be worked out at a frequency scaled by a power
// of two, the scale kept apart.
constexpr double kLinearCycles = 0x1p-600;
constexpr int kLinearShift = 600;

[[gnu::always_inline]] inline ResponseFactors FactorsOfCycles(const FiniteBar& bar,
                                                              double cycles) {
    // k'L / pi for half the bar: the center drives two halves side by side.
    const Complex half = cycles * bar.inverseLossRoot;
    const Angle halfAngle = AngleOf(half);
    // Without loss each angle on its own, so that a resonance is exactly zero and an
    // antiresonance exactly infinite.
    const Angle whole = bar.lossFactor > 0 ? Doubled(halfAngle) : AngleOf(2.0 * half);
    return {2.0 * EndFactor(bar, halfAngle), EndFactor(bar, whole)};
}

}  // namespace

bool LengthIsValid(double length) {
    return 0 < length && length <= kLongestBar;
}

bool LossFactorIsValid(double lossFactor) {
    return 0 <= lossFactor && lossFactor <= kLargestLossFactor;
}

bool FrequencyIsValid(double frequency) {
    return 0 < frequency && frequency <= kHighestFrequency;
}

FiniteBar::FiniteBar(double speed, double length, double lossFactor, BarEnds ends,
                     double edgeLbfSecPerIn, double edgeNSecPerM)
    : speed(speed),
      length(length),
      lossFactor(lossFactor),
      ends(ends),
      edgeImpedance{edgeLbfSecPerIn, edgeNSecPerM},
      fundamental(speed / length),
      lossRoot(std::sqrt(Complex(1.0, lossFactor))),
      inverseLossRoot(1.0 / lossRoot),
      endScale(Complex(0.0, ends == BarEnds::Fixed ? -1.0 : 1.0) * lossRoot) {}

std::optional<FiniteBar> FiniteBarOf(const RecalcResult& results, const BarShape& shape) {
    if (!results.impedanceValid || !LengthIsValid(shape.length) ||
        !LossFactorIsValid(shape.lossFactor)) {
        return std::nullopt;
    }
    const double speed = shape.lengthUnit == LengthUnit::Inch
                             ? results.speedInSec
                             : results.speedMSec / kMPerCm;
    return FiniteBar(speed, shape.length, shape.lossFactor, shape.ends, results.edge,
                     results.edgeSi);
}

ResponseFactors FactorsAt(const FiniteBar& bar, double frequency) {
    const double cycles = frequency / bar.fundamental;  // wavelengths in L
    if (!(std::abs(cycles) < kLinearCycles)) {
        return FactorsOfCycles(bar, cycles);
    }
    // Far below: cycles = ratio 2^(f - c), worked out at ratio 2^-kLinearShift, where
    // neither it nor a factor leaves the normal doubles.
    int f = 0, c = 0;
    const double ratio = std::frexp(frequency, &f) / std::frexp(bar.fundamental, &c);
    ResponseFactors factors = FactorsOfCycles(bar, std::ldexp(ratio, -kLinearShift));
    const int shift = f - c + kLinearShift;
    factors.exponent = bar.ends == BarEnds::Free ? shift : -shift;
    return factors;
}

std::complex<double> FactorTimes(double edgeImpedance, const ResponseFactors& factors,
                                 Drive drive) {
    const Complex factor = drive == Drive::Center ? factors.center : factors.edge;
    if (factors.exponent == 0) {
        return edgeImpedance * factor;
    }
    // Z0's own exponent added to the factors', so that the product rounds only once.
    int e = 0;
    const Complex product = std::frexp(edgeImpedance, &e) * factor;
    return {std::ldexp(product.real(), e + factors.exponent),
            std::ldexp(product.imag(), e + factors.exponent)};
}

std::optional<std::complex<double>> Impedance(const FiniteBar& bar,
                                              const ResponseFactors& factors, Drive drive,
                                              ImpedanceUnit unit) {
    const Complex z =
        FactorTimes(bar.edgeImpedance[static_cast<int>(unit)], factors, drive);
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) {
        return std::nullopt;
    }
    return z + Complex(0.0, 0.0);  // no negative zeros in what is shown
}

double InfiniteBarImpedance(const FiniteBar& bar, Drive drive, ImpedanceUnit unit) {
    const double edge = bar.edgeImpedance[static_cast<int>(unit)];
    return drive == Drive::Center ? edge + edge : edge;
}

double Resonance(const FiniteBar& bar, Drive drive, int n) {
    const double odd = 2.0 * n - 1.0, even = 2.0 * n;
    return (bar.ends == BarEnds::Free ? even : odd) * Quarter(bar, drive);
}

double Antiresonance(const FiniteBar& bar, Drive drive, int n) {
    const double odd = 2.0 * n - 1.0, even = 2.0 * n;
    return (bar.ends == BarEnds::Free ? odd : even) * Quarter(bar, drive);
}

bool ImpedanceIsInfinite(const FiniteBar& bar, double frequency, Drive drive) {
    // The angles FactorsAt takes without loss: pi t for the center, 2 pi t for the end.
    const double t = (drive == Drive::Center ? 1.0 : 2.0) * (frequency / bar.fundamental);
    const SinCos x = SinCosPi(t);
    return bar.lossFactor == 0 && t > 0 &&
           (bar.ends == BarEnds::Free ? x.cos : x.sin) == 0;
}

double LogScaleAt(double from, double to, double fraction) {
    const double ratio = to / from;
    // The ratio's power keeps every digit; past a double's range, through logarithms,
    // whose sum stays below log(to).
    const double value =
        std::isfinite(ratio)
            ? from * std::pow(ratio, fraction)
            : std::exp(std::log(from) + fraction * (std::log(to) - std::log(from)));
    return std::clamp(value, from, to);
}

double SweepFrequency(double from, double to, long count, long i) {
    if (i <= 0) {
        return from;
    }
    if (i >= count - 1) {
        return to;
    }
    return LogScaleAt(from, to, static_cast<double>(i) / static_cast<double>(count - 1));
}
