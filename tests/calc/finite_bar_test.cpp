/*
 * Checks the finite-bar impedance formulas of calc/finite_bar.h against references that do not
 * share them: a chain of masses and springs, the limits of a very long and a very short bar, and a
 * search for the extremes of |Z|. Bar() builds one aluminum bar, Z() evaluates it at a frequency,
 * and RelativeError() compares the result with what is wanted. The last tests cover the steps
 * around the formulas: turning calculator results and typed entries into a bar, with its refusals,
 * and spacing the frequencies of a sweep.
 */
#include "calc/finite_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/calc/spring_chain.h"
#include "tests/case_name.h"

namespace {

using Complex = std::complex<double>;

// Aluminum, 1 in^2, as the window computes it.
constexpr double kEdge = 50.89587570345058;    // lbf sec/in
// kEdge times 175.13380222489982, the calculator's factor from lbf sec/in to N sec/m. The bar
// carries both numbers, so a change to one needs the matching change to the other.
constexpr double kEdgeSi = 8913.588229511197;  // N sec/m
constexpr double kSpeed = 196458.0802153192;   // in/sec
constexpr double kLength = 40;                 // in

// Varies just the loss, the ends and, for the limit tests, the length; speed and edge impedance
// stay those of the constants above.
FiniteBar Bar(double lossFactor, BarEnds ends, double length = kLength) {
    return FiniteBar(kSpeed, length, lossFactor, ends, kEdge, kEdgeSi);
}

// Impedance() returns an empty optional where the impedance is blank. That is recorded here as a
// failure with its frequency, and 0 is handed on so that the caller's loop can finish. Do not call
// this where a blank is the expected answer, as at an antiresonance without loss.
Complex Z(const FiniteBar& bar, Drive drive, double frequency,
          ImpedanceUnit unit = ImpedanceUnit::LbfSecPerIn) {
    const auto z = Impedance(bar, FactorsAt(bar, frequency), drive, unit);
    EXPECT_TRUE(z) << "blank at " << frequency << " Hz";
    return z.value_or(Complex());
}

// Takes the magnitude of the complex difference, so an error in phase counts as much as one in
// size. The wanted value must not be 0.
double RelativeError(Complex got, Complex want) {
    return std::abs(got - want) / std::abs(want);
}

struct ChainCase {
    const char* name;
    BarEnds ends;
    Drive drive;
    double lossFactor;
};

// googletest finds this overload through the argument's namespace and prints the name in a failure
// instead of the struct's raw bytes.
void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class AgainstASpringChain : public ::testing::TestWithParam<ChainCase> {};

// 4000 masses: the chain's own error stays below 1e-3 of |Z| up to three
// wavelengths in the bar, for the loss factors here.
TEST_P(AgainstASpringChain, AgreesWithinTheChainsError) {
    const ChainCase& c = GetParam();
    const FiniteBar bar = Bar(c.lossFactor, c.ends);
    // The chain gets the same edge impedance, speed, length and loss as the bar, and its last
    // member says whether the ends are fixed.
    const ChainBar chain{kEdge, kSpeed, kLength, c.lossFactor, c.ends == BarEnds::Fixed};
    // Lengths of the bar in wavelengths, f L / c. They lie on both sides of the first resonances,
    // and some fall right on one: 0.75 is an antiresonance of the free bar driven at its edge and
    // 3.0 a resonance, both kept finite by the loss.
    for (const double cycles : {0.05, 0.3, 0.49, 0.75, 1.1, 1.6, 2.2, 3.0}) {
        // For 0.05 wavelengths this is 0.05 * 196458 / 40, about 246 Hz.
        const double f = cycles * kSpeed / kLength;
        const Complex want = c.drive == Drive::Edge
                                 ? ChainImpedanceAtEnd(chain, f, 4000)
                                 : ChainImpedanceAtCenter(chain, f, 4000);
        EXPECT_LT(RelativeError(Z(bar, c.drive, f), want), 1e-3)
            << cycles << " wavelengths";
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothEndsBothDrives, AgainstASpringChain,
    ::testing::Values(ChainCase{"FreeAtTheEdge", BarEnds::Free, Drive::Edge, 0.05},
                      ChainCase{"FixedAtTheEdge", BarEnds::Fixed, Drive::Edge, 0.05},
                      ChainCase{"FreeAtTheCenter", BarEnds::Free, Drive::Center, 0.05},
                      ChainCase{"FixedAtTheCenter", BarEnds::Fixed, Drive::Center, 0.05},
                      ChainCase{"FreeHighLoss", BarEnds::Free, Drive::Edge, 0.5},
                      ChainCase{"FixedAtTheCenterHighLoss", BarEnds::Fixed, Drive::Center,
                                0.5}),
    CaseName());

// So long, and with loss, that no wave comes back: the window's numbers times
// sqrt(1 + j eta), with no overflow on the way.
TEST(FiniteBar, AVeryLongBarIsTheInfiniteBar) {
    for (const BarEnds ends : {BarEnds::Free, BarEnds::Fixed}) {
        // At 20000 Hz k is about 0.64 per inch, so over 100000 in the wave decays by roughly k L
        // eta / 2 = 1600 nepers, and over half the length by 800. A double overflows just above
        // e^709, so hyperbolic functions taken directly would give infinity over infinity here.
        const FiniteBar bar = Bar(0.05, ends, 100000);
        const Complex root = std::sqrt(Complex(1, 0.05));
        EXPECT_LT(RelativeError(Z(bar, Drive::Edge, 20000), kEdge * root), 1e-14);
        // Driven at its center the bar sends a wave both ways, hence twice the edge value.
        EXPECT_LT(RelativeError(Z(bar, Drive::Center, 20000), 2 * kEdge * root), 1e-14);
        EXPECT_LT(RelativeError(Z(bar, Drive::Edge, 1e9, ImpedanceUnit::NSecPerM),
                                kEdgeSi * root),
                  1e-14);
    }
}

// Far below the first resonance a free bar is its mass, j w m, and a fixed one a
// spring, EA (1 + j eta) / (j w L), to within the next term, (k L)^2 / 3.
TEST(FiniteBar, AShortBarIsAMassOrASpring) {
    // k L is 2 pi * 1e-4 = 6.28e-4 here, so the neglected term (k L)^2 / 3 is 1.3e-7, just inside
    // the 2e-7 allowed below. A higher frequency would need a wider tolerance.
    const double f = 1e-4 * kSpeed / kLength;
    const double w = 2 * std::numbers::pi * f;
    const double mass = kEdge / kSpeed * kLength;       // rho A L
    const double stiffness = kEdge * kSpeed / kLength;  // EA / L
    EXPECT_LT(
        RelativeError(Z(Bar(0.02, BarEnds::Free), Drive::Edge, f), Complex(0, w * mass)),
        2e-7);
    EXPECT_LT(RelativeError(Z(Bar(0.02, BarEnds::Fixed), Drive::Edge, f),
                            stiffness * Complex(1, 0.02) / Complex(0, w)),
              2e-7);
}

struct ResonanceCase {
    const char* name;
    BarEnds ends;
    Drive drive;
    // Multiples of 4911.45 Hz for this bar, so 0.5 means about 2455.7 Hz. A resonance is where |Z|
    // is least, an antiresonance where it is greatest.
    double firstResonance, firstAntiresonance;  // in c / L
};

void PrintTo(const ResonanceCase& c, std::ostream* os) {
    *os << c.name;
}

class Resonances : public ::testing::TestWithParam<ResonanceCase> {};

// The table's formulas, and each found as the least or greatest |Z| on a grid a
// hundredth of the peak's width fine, for eta = 0.001.
TEST_P(Resonances, AreTheExtremesOfTheImpedance) {
    const ResonanceCase& c = GetParam();
    const FiniteBar bar = Bar(0.001, c.ends);
    const double unit = kSpeed / kLength;
    EXPECT_DOUBLE_EQ(Resonance(bar, c.drive, 1), c.firstResonance * unit);
    EXPECT_DOUBLE_EQ(Antiresonance(bar, c.drive, 1), c.firstAntiresonance * unit);
    for (int n = 1; n <= 4; ++n) {
        for (const bool least : {true, false}) {
            const double f0 =
                least ? Resonance(bar, c.drive, n) : Antiresonance(bar, c.drive, n);
            // The search starts from the formula's own frequency and moves only to a strictly
            // better one, so a tie leaves f0 in place.
            double best = f0, bestMagnitude = std::abs(Z(bar, c.drive, f0));
            // Spans 0.3 % to either side, three peak widths at eta = 0.001, which leaves room to
            // notice a formula that is slightly off.
            for (int k = -300; k <= 300; ++k) {
                const double f = f0 * (1 + k * 1e-5);
                const double magnitude = std::abs(Z(bar, c.drive, f));
                if (least ? magnitude < bestMagnitude : magnitude > bestMagnitude) {
                    best = f;
                    bestMagnitude = magnitude;
                }
            }
            // Allows the extreme to sit one grid step of 1e-5 away from the formula, but not two.
            EXPECT_NEAR(best / f0, 1.0, 1.5e-5)
                << (least ? "resonance " : "antiresonance ") << n;
        }
    }
}

// Center drive doubles the edge drive's numbers, because each half then acts as a bar of length L
// / 2: the free bar's 0.5 and 0.25 become 1 and 0.5.
INSTANTIATE_TEST_SUITE_P(
    TheTable, Resonances,
    ::testing::Values(
        ResonanceCase{"FreeAtTheEdge", BarEnds::Free, Drive::Edge, 0.5, 0.25},
        ResonanceCase{"FixedAtTheEdge", BarEnds::Fixed, Drive::Edge, 0.25, 0.5},
        ResonanceCase{"FreeAtTheCenter", BarEnds::Free, Drive::Center, 1, 0.5},
        ResonanceCase{"FixedAtTheCenter", BarEnds::Fixed, Drive::Center, 0.5, 1}),
    CaseName());

// Without loss the impedance is infinite at an antiresonance: a blank, as the window
// leaves one, not a huge number. At a resonance it is zero.
TEST(FiniteBar, WithoutLossAnAntiresonanceIsBlankAndAResonanceZero) {
    for (const BarEnds ends : {BarEnds::Free, BarEnds::Fixed}) {
        const FiniteBar bar = Bar(0, ends);
        for (const Drive drive : {Drive::Edge, Drive::Center}) {
            const double anti = Antiresonance(bar, drive, 1);
            EXPECT_FALSE(
                Impedance(bar, FactorsAt(bar, anti), drive, ImpedanceUnit::NSecPerM));
            // Exactly 0, with no tolerance: the cosine of a rounded pi / 2 is about 6e-17, and a
            // leftover of that size would fail here.
            EXPECT_EQ(std::abs(Z(bar, drive, Resonance(bar, drive, 1))), 0.0);
        }
    }
}

TEST(FiniteBar, TheInfiniteBarValuesAreTheWindows) {
    // The loss of 0.01 must not show in the results: the wanted values are the real, lossless
    // ones, and the center is twice the edge.
    const FiniteBar bar = Bar(0.01, BarEnds::Free);
    EXPECT_EQ(InfiniteBarImpedance(bar, Drive::Center, ImpedanceUnit::LbfSecPerIn),
              101.79175140690116);
    EXPECT_EQ(InfiniteBarImpedance(bar, Drive::Center, ImpedanceUnit::NSecPerM),
              17827.176459022394);
    EXPECT_EQ(InfiniteBarImpedance(bar, Drive::Edge, ImpedanceUnit::NSecPerM),
              8913.588229511197);
}

TEST(FiniteBarOf, TakesTheSpeedInTheLengthsUnit) {
    RecalcResult results;
    results.impedanceValid = true;
    results.speedInSec = kSpeed;
    results.speedMSec = 4990.035237469108;
    results.edge = kEdge;
    results.edgeSi = kEdgeSi;
    const auto inches = FiniteBarOf(results, {40, LengthUnit::Inch, 0.01, BarEnds::Free});
    const auto cm =
        FiniteBarOf(results, {100, LengthUnit::Centimetre, 0.01, BarEnds::Free});
    ASSERT_TRUE(inches && cm);
    EXPECT_EQ(inches->speed, kSpeed);
    // Metres per second divided by 0.01 m gives centimetres per second, the unit of a length typed
    // in cm.
    EXPECT_EQ(cm->speed, 4990.035237469108 / 0.01);
    EXPECT_FALSE(FiniteBarOf(results, {0, LengthUnit::Inch, 0.01, BarEnds::Free}));
    // A few units in the last place above 1e6, so the upper limit on length is tested right at its
    // edge. The next line accepts 1e6 itself, together with the greatest loss factor, 1.
    EXPECT_FALSE(
        FiniteBarOf(results, {1e6 * (1 + 1e-15), LengthUnit::Inch, 0, BarEnds::Free}));
    EXPECT_TRUE(FiniteBarOf(results, {1e6, LengthUnit::Inch, 1, BarEnds::Free}));
    EXPECT_FALSE(FiniteBarOf(results, {40, LengthUnit::Inch, -0.001, BarEnds::Free}));
    EXPECT_FALSE(FiniteBarOf(results, {40, LengthUnit::Inch, 1.001, BarEnds::Free}));
    results.impedanceValid = false;
    EXPECT_FALSE(FiniteBarOf(results, {40, LengthUnit::Inch, 0.01, BarEnds::Free}));
}

TEST(SweepFrequency, IsEvenOnALogScaleWithBothEndsExact) {
    // The arguments are the first frequency, the last, the number of points and the index from 0.
    // Five points from 10 to 100000 Hz are one decade apart. The ends are compared exactly, the
    // points between them within rounding.
    EXPECT_EQ(SweepFrequency(10, 100000, 5, 0), 10.0);
    EXPECT_EQ(SweepFrequency(10, 100000, 5, 4), 100000.0);
    EXPECT_DOUBLE_EQ(SweepFrequency(10, 100000, 5, 1), 100.0);
    EXPECT_DOUBLE_EQ(SweepFrequency(10, 100000, 5, 2), 1000.0);
    EXPECT_EQ(SweepFrequency(3, 7, 2, 1), 7.0);
}

}  // namespace
