#pragma once

#include <complex>
#include <optional>

#include "calc/results.h"

// A finite bar's driving point impedance over frequency: a thin bar (plane
// longitudinal waves), harmonic motion as e^{jwt}, damping as a complex modulus
// E(1 + j eta). With Z0 the window's edge impedance (rho c A) and c its speed:
//   Z0' = Z0 sqrt(1 + j eta),  k' = 2 pi f / (c sqrt(1 + j eta))
//   force at one end, far end free:   Z_end = j Z0' tan(k' L)
//   force at one end, far end fixed:  Z_end = -j Z0' cot(k' L)
//   force at the center:              Z_center = 2 Z_end(L / 2)
// Nothing here keeps or writes state.

enum class BarEnds { Free, Fixed };
enum class LengthUnit { Inch, Centimetre };
enum class ImpedanceUnit { LbfSecPerIn, NSecPerM };
enum class Drive { Center, Edge };

// The limits of the inputs, both bounds included but for the zeros.
inline constexpr double kLongestBar = 1000000;    // in its unit, above 0
inline constexpr double kLargestLossFactor = 1;   // from 0
inline constexpr double kHighestFrequency = 1e9;  // Hz, above 0
// The loss factor the window and the shell take where none is given: without loss an
// antiresonance is infinite, and the shell leaves it blank.
inline constexpr double kDefaultLossFactor = 0.01;

// What the model needs of a bar beyond the window's results.
struct BarShape {
    double length = 0;  // in lengthUnit
    LengthUnit lengthUnit = LengthUnit::Inch;
    double lossFactor = 0;
    BarEnds ends = BarEnds::Free;
};

bool LengthIsValid(double length);
bool LossFactorIsValid(double lossFactor);
bool FrequencyIsValid(double frequency);

// The bar as the model sees it: its speed in the length's unit per second (in/sec
// for inch, cm/sec for cm), its length, loss factor and ends, and its edge impedance
// rho c A in both impedance units.
struct FiniteBar {
    FiniteBar(double speed, double length, double lossFactor, BarEnds ends,
              double edgeLbfSecPerIn, double edgeNSecPerM);

    double speed, length, lossFactor;
    BarEnds ends;
    double edgeImpedance[2];  // indexed by ImpedanceUnit
    // Worked out once for every frequency: c / L, sqrt(1 + j eta), its reciprocal, and
    // j sqrt(1 + j eta) for free ends, -j sqrt(1 + j eta) for fixed ones.
    double fundamental;
    std::complex<double> lossRoot, inverseLossRoot, endScale;

    friend bool operator==(const FiniteBar&, const FiniteBar&) = default;
};

// The bar for the window's results; nothing where they hold no impedance or the
// shape is out of its limits.
std::optional<FiniteBar> FiniteBarOf(const RecalcResult& results, const BarShape& shape);

// Z / Z0 at a frequency for each drive: the same in both impedance units, each times
// 2^exponent. The exponent is 0 but far below the first resonance, where a mass's
// factor would underflow, a spring's overflow, before Z0 is applied. Not finite where
// the impedance is infinite (no loss, at an antiresonance).
struct ResponseFactors {
    std::complex<double> center, edge;
    int exponent = 0;
};
ResponseFactors FactorsAt(const FiniteBar& bar, double frequency);

// Z0 times a drive's factor, rounded once: not finite beyond the range of a double.
std::complex<double> FactorTimes(double edgeImpedance, const ResponseFactors& factors,
                                 Drive drive);

// The impedance of one drive in one unit, or nothing where it is not finite.
std::optional<std::complex<double>> Impedance(const FiniteBar& bar,
                                              const ResponseFactors& factors, Drive drive,
                                              ImpedanceUnit unit);
// The infinite-bar value the response tends to: the window's 2 rho c A and rho c A.
double InfiniteBarImpedance(const FiniteBar& bar, Drive drive, ImpedanceUnit unit);

// The n-th (from 1) resonance, where |Z| is least, and antiresonance, where it is
// greatest, of a drive, in Hz, for a small loss factor.
double Resonance(const FiniteBar& bar, Drive drive, int n);
double Antiresonance(const FiniteBar& bar, Drive drive, int n);

// Where Impedance is nothing, whether the model's impedance is infinite: without
// loss, exactly at an antiresonance. Anywhere else a blank is a value beyond the range
// of a double.
bool ImpedanceIsInfinite(const FiniteBar& bar, double frequency, Drive drive);

// The value a `fraction` (0 to 1) of the way from `from` to `to` on a log scale, for
// any 0 < from < to up to the largest double: finite, and inside [from, to].
double LogScaleAt(double from, double to, double fraction);

// The i-th of `count` frequencies (count >= 2) spaced evenly on a log scale from
// `from` to `to`, both included exactly: from * (to / from)^(i / (count - 1)), each
// inside [from, to].
double SweepFrequency(double from, double to, long count, long i);
