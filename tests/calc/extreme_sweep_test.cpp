// Sweeps and impedances at the ends of the inputs' limits, each against a computation
// of its own: frequencies in long double, a short bar as its spring or its mass.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "calc/finite_bar.h"
#include "calc/response_rows.h"
#include "tests/case_name.h"
#include "tests/long_double.h"

namespace {

struct SweepCase {
    const char* name;
    double from, to;
    long count;
};

void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << c.name;
}

class ExtremeSweeps : public ::testing::TestWithParam<SweepCase> {};

// Each point finite, inside [from, to], never below the one before, and within 1e-12
// of from (to / from)^t worked out in long double, whose range holds every ratio (or
// within the rounding of a subnormal, half the smallest double).
TEST_P(ExtremeSweeps, StayInsideAndOnTheLogScale) {
    const SweepCase& c = GetParam();
    const long double from = c.from, to = c.to;
    double previous = c.from;
    for (long i = 0; i < c.count; ++i) {
        const double f = SweepFrequency(c.from, c.to, c.count, i);
        ASSERT_TRUE(std::isfinite(f)) << i;
        ASSERT_TRUE(f >= c.from && f <= c.to) << i << ": " << f;
        ASSERT_GE(f, previous) << i;
        previous = f;
        const long double t = static_cast<long double>(i) / (c.count - 1);
        const long double want = from * std::pow(to / from, t);
        const long double rounding = std::numeric_limits<double>::denorm_min() / 2.0L;
        EXPECT_LE(std::abs(f - want), 1e-12L * want + rounding) << i << ": " << f;
    }
    EXPECT_EQ(SweepFrequency(c.from, c.to, c.count, 0), c.from);
    EXPECT_EQ(SweepFrequency(c.from, c.to, c.count, c.count - 1), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    TheLimits, ExtremeSweeps,
    ::testing::Values(SweepCase{"SubnormalTo10", 1e-320, 10, 1001},
                      SweepCase{"SmallestDoubleTo1e9", 4.9e-324, 1e9, 1001},
                      SweepCase{"From5e300To1e9", 5e-300, 1e9, 1001},
                      SweepCase{"From1e300To1e9", 1e-300, 1e9, 10001},
                      SweepCase{"NarrowNearOne", 1, 1 + 1e-12, 1001},
                      SweepCase{"OneDoubleWide", 1, 1 + 2.220446049250313e-16, 5},
                      SweepCase{"NineDecades", 1, 1e9, 1001},
                      SweepCase{"TwoSubnormals", 4.9e-324, 9.9e-324, 7}),
    CaseName());

// Aluminum, 1 in^2, 40 in, as the window computes it.
constexpr double kEdge = 50.89587570345058;    // lbf sec/in
constexpr double kEdgeSi = 8913.588229511197;  // N sec/m
constexpr double kSpeed = 196458.0802153192;   // in/sec

FiniteBar Bar(double lossFactor, BarEnds ends, double length = 40, double edge = kEdge) {
    return FiniteBar(kSpeed, length, lossFactor, ends, edge, edge * (kEdgeSi / kEdge));
}

struct ShortCase {
    const char* name;
    BarEnds ends;
    double frequency, length;
    double edge = kEdge;  // lbf sec/in
};

void PrintTo(const ShortCase& c, std::ostream* os) {
    *os << c.name;
}

class FarBelowTheFirstResonance : public ::testing::TestWithParam<ShortCase> {};

// A fixed bar is its spring EA (1 + j eta) / (j w L), a free one its mass j w rho A L,
// however far down: no square of a tiny sine or a tiny part lost on the way, no
// factor that underflows or overflows before rho c A is applied, and each magnitude
// the hypotenuse of its parts. A subnormal value is as near as its rounding allows:
// half the smallest double for each part, one for the magnitude.
TEST_P(FarBelowTheFirstResonance, IsItsSpringOrItsMass) {
    if (!LongDoubleIsExtended()) {
        GTEST_SKIP() << "long double is computed as a double here";
    }
    const ShortCase& c = GetParam();
    const double eta = 0.02;
    const FiniteBar bar = Bar(eta, c.ends, c.length, c.edge);
    const long double w = 2 * std::numbers::pi_v<long double> * c.frequency;
    const std::complex<long double> want =
        c.ends == BarEnds::Fixed
            ? static_cast<long double>(c.edge) * kSpeed / c.length *
                  std::complex<long double>(1, eta) / std::complex<long double>(0, w)
            : std::complex<long double>(0, w * c.edge / kSpeed * c.length);
    const ResponseRow row = ResponseRowAt(bar, c.frequency);
    ASSERT_TRUE(row[8] && row[9] && row[10]) << "blank";
    const std::complex<long double> got(*row[8], *row[9]);
    const long double smallest = std::numeric_limits<double>::denorm_min();
    EXPECT_LE(std::abs(got - want), 1e-12L * std::abs(want) + smallest);
    EXPECT_GT(*row[10], 0.0);
    EXPECT_LE(std::abs(*row[10] - std::abs(got)), 1e-15L * std::abs(got) + smallest);
    EXPECT_FALSE(HoldsValueBeyondRange(bar, row));
}

INSTANTIATE_TEST_SUITE_P(
    TheLimits, FarBelowTheFirstResonance,
    ::testing::Values(
        ShortCase{"FixedAt1e160Hz", BarEnds::Fixed, 1e-160, 40},
        ShortCase{"FixedAt1e300Hz", BarEnds::Fixed, 1e-300, 40},
        ShortCase{"FreeAt1e300Hz", BarEnds::Free, 1e-300, 40},
        ShortCase{"FreeAndShorterThan1e300", BarEnds::Free, 100, 1e-300},
        ShortCase{"FixedAndShorterThan1e300", BarEnds::Fixed, 1e9, 1e-300},
        ShortCase{"FreeAt1e310Hz", BarEnds::Free, 1e-310, 40},
        ShortCase{"FreeAtASubnormal1e320Hz", BarEnds::Free, 1e-320, 40},
        ShortCase{"FreeAtTheSmallestDouble", BarEnds::Free, 4.9e-324, 1e6},
        ShortCase{"FixedAt1e320HzWithATinyEdge", BarEnds::Fixed, 1e-320, 40, 1e-20},
        ShortCase{"FreeAt1e310HzWithAHugeEdge", BarEnds::Free, 1e-310, 40, 1e300}),
    CaseName());

// A spring at 1e-305 Hz is 4e309 lbf sec/in: beyond a double, blank, and said to be;
// an antiresonance without loss is blank as infinite, which is no such value.
TEST(ResponseRow, BlankBeyondTheRangeAndAtAnInfiniteImpedance) {
    const FiniteBar spring = Bar(0.02, BarEnds::Fixed);
    const ResponseRow beyond = ResponseRowAt(spring, 1e-305);
    EXPECT_FALSE(beyond[8]);
    EXPECT_FALSE(ImpedanceIsInfinite(spring, 1e-305, Drive::Edge));
    EXPECT_TRUE(HoldsValueBeyondRange(spring, beyond));

    const FiniteBar lossless = Bar(0, BarEnds::Free);
    const double anti = Antiresonance(lossless, Drive::Edge, 1);
    const ResponseRow infinite = ResponseRowAt(lossless, anti);
    EXPECT_FALSE(infinite[8]);
    EXPECT_TRUE(ImpedanceIsInfinite(lossless, anti, Drive::Edge));
    EXPECT_FALSE(HoldsValueBeyondRange(lossless, infinite));
    EXPECT_FALSE(
        ImpedanceIsInfinite(lossless, Resonance(lossless, Drive::Edge, 1), Drive::Edge));
}

// Parts near the largest double: each is finite, their magnitude is not, and only
// the magnitude is blank. Far above every resonance, with eta = 1, Z = Z0 sqrt(1 + j):
// 1.10 Z0 + 0.46j Z0, |Z| = 1.19 Z0.
TEST(ResponseRow, AMagnitudeBeyondTheRangeBesideFiniteParts) {
    const double edge = 1.6e308;
    const FiniteBar bar(kSpeed, 40, 1, BarEnds::Free, edge, edge);
    const ResponseRow row = ResponseRowAt(bar, 1e9);
    ASSERT_TRUE(row[8] && row[9]);
    EXPECT_NEAR(*row[8] / edge, 1.0987, 1e-4);
    EXPECT_FALSE(row[10]);
    EXPECT_TRUE(HoldsValueBeyondRange(bar, row));
}

}  // namespace
