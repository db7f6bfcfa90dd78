#include "calc/bar_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

#include "calc/finite_bar.h"
#include "calc/units.h"
#include "tests/calc/love_rod_elements.h"
#include "tests/case_name.h"

namespace {

// Aluminum, 1 in^2, as the window computes it.
constexpr double kModulus = 1.0e7;             // psi
constexpr double kDensity = 0.1;               // lbm/in^3
constexpr double kSpeed = 196458.0802153192;   // in/sec
constexpr double kEdge = 50.89587570345058;    // lbf sec/in
constexpr double kEdgeSi = 8913.588229511197;  // N sec/m
constexpr double kLength = 40;                 // in

struct LoveCase {
    const char* name;
    double poissonRatio;
    double length;      // in, about 60 half waves at the limit
    double validBelow;  // Hz, the derived limit for the 1 in^2 round bar
};

void PrintTo(const LoveCase& c, std::ostream* os) {
    *os << c.name;
}

class LoveRodLimit : public ::testing::TestWithParam<LoveCase> {};

// A round bar of 1 in^2 (I_p = 1 / (2 pi) in^4): its modes n pi / L carry the speed
// 2 f_n L / n; the limit is where that speed, interpolated between two modes, is 1 %
// below c0. The elements' own error, (k h)^2 / 24 of the frequency, weighs fifty
// times in the limit, where the speed changes slowly: it is taken out by Richardson's
// extrapolation from 4000 and 8000 elements.
TEST_P(LoveRodLimit, IsWhereTheElementRodIsOnePercentSlow) {
    const LoveCase& c = GetParam();
    const LoveRod rod{kModulus,
                      kDensity * kLbfSec2PerLbmIn,
                      1.0,
                      1.0 / (2 * std::numbers::pi),
                      c.poissonRatio,
                      c.length};
    const double c0 = std::sqrt(rod.modulus / rod.massDensity);
    double previousFrequency = 0, previousRatio = 1, crossing = 0;
    for (int n = 30; n <= 120 && crossing == 0; ++n) {
        const double f = (4 * LoveRodNaturalFrequency(rod, n, 8000) -
                          LoveRodNaturalFrequency(rod, n, 4000)) /
                         3;
        const double ratio = 2 * f * c.length / (n * c0);
        if (ratio < 0.99) {
            ASSERT_GT(previousFrequency, 0) << "the first mode is already slow";
            crossing = previousFrequency + (previousRatio - 0.99) /
                                               (previousRatio - ratio) *
                                               (f - previousFrequency);
        }
        previousFrequency = f;
        previousRatio = ratio;
    }
    const auto limit =
        ThinBarValidBelow(kSpeed, c.poissonRatio, RoundPolarRadiusOfGyration(1.0));
    ASSERT_TRUE(limit);
    EXPECT_NEAR(*limit / crossing, 1.0, 1e-4);
    EXPECT_NEAR(*limit / c.validBelow, 1.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    TwoMaterials, LoveRodLimit,
    ::testing::Values(LoveCase{"SteelLike", 0.3, 160, 36854.05207090396},
                      LoveCase{"LaminateLike", 0.12, 64, 92135.1301772599}),
    CaseName());

TEST(ThinBarLimit, ATypedAreaIsARoundBarAndNoPoissonNoLimit) {
    // d = 2: A = pi, r_p = d / sqrt(8).
    EXPECT_DOUBLE_EQ(RoundPolarRadiusOfGyration(std::numbers::pi), 0.7071067811865476);
    EXPECT_FALSE(ThinBarValidBelow(kSpeed, 0.0, 1.0));
}

struct SafeCase {
    const char* name;
    double lossFactor;
    double edgeSafeAbove;  // Hz, for the 40 in bar
    double window;         // a peak of q lies between window * f and f
};

void PrintTo(const SafeCase& c, std::ostream* os) {
    *os << c.name;
}

class FiniteBarSafeAbove : public ::testing::TestWithParam<SafeCase> {};

double Ratio(const FiniteBar& bar, bool center, double f) {
    const ResponseFactors factors = FactorsAt(bar, f);
    return std::abs(center ? factors.center : factors.edge) / (center ? 2.0 : 1.0);
}

// |Z| over the lossless infinite bar on 20000 frequencies from the safe frequency to
// ten times it stays within 10 %, for both ends and both drives; in the stretch just
// below it an antiresonance still rises above 10 %, so the bound is the least one.
TEST_P(FiniteBarSafeAbove, KeepsTheImpedanceWithinTenPercent) {
    const SafeCase& c = GetParam();
    const SafeAbove safe = FiniteSafeAbove(kSpeed, kLength, c.lossFactor);
    ASSERT_TRUE(safe.center && safe.edge);
    EXPECT_NEAR(*safe.edge / c.edgeSafeAbove, 1.0, 1e-12);
    EXPECT_NEAR(*safe.center / *safe.edge, 2.0, 1e-14);
    for (const BarEnds ends : {BarEnds::Free, BarEnds::Fixed}) {
        const FiniteBar bar(kSpeed, kLength, c.lossFactor, ends, kEdge, kEdgeSi);
        for (const bool center : {false, true}) {
            const double f = center ? *safe.center : *safe.edge;
            double least = 1, greatest = 1, below = 0;
            for (int i = 0; i <= 20000; ++i) {
                const double ratio = Ratio(bar, center, f * std::pow(10.0, i / 20000.0));
                least = std::min(least, ratio);
                greatest = std::max(greatest, ratio);
                below = std::max(
                    below,
                    Ratio(bar, center, f * (c.window + (1 - c.window) * i / 20000.0)));
            }
            EXPECT_GE(least, 0.9);
            EXPECT_LE(greatest, 1.1);
            EXPECT_GT(below, 1.1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ThreeLosses, FiniteBarSafeAbove,
    ::testing::Values(SafeCase{"LightLoss", 0.01, 238020.1469151846, 0.98},
                      SafeCase{"TenPercent", 0.1, 24154.690773201914, 0.85},
                      SafeCase{"HeavyLoss", 0.5, 7058.435788791993, 0.5}),
    CaseName());

// No loss: q never shrinks. eta = 0.7: the lossy infinite bar itself is
// (1 + 0.49)^(1/4) = 1.1035 times the lossless number.
TEST(FiniteBarSafeAboveNone, WithoutLossOrWithTooMuch) {
    EXPECT_FALSE(FiniteSafeAbove(kSpeed, kLength, 0.0).edge);
    EXPECT_FALSE(FiniteSafeAbove(kSpeed, kLength, 0.7).center);
    const FiniteBar bar(kSpeed, kLength, 0.7, BarEnds::Free, kEdge, kEdgeSi);
    EXPECT_GT(Ratio(bar, false, 1e3 * kSpeed / kLength), 1.1);
    EXPECT_TRUE(FiniteSafeAbove(kSpeed, kLength, 0.68).edge);
}

}  // namespace
