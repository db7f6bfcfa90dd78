/*
 * Checks CharacteristicRoot, which takes an equation and a root number counted from 1, in three
 * ranges of x. The first roots are held to tabulated constants, all those up to 40 to a scan that
 * needs no table, and roots far up to their asymptotes in long double. The scan finds sign changes
 * of Raw and bisects them, so a fault in the function under test cannot reach the values it is
 * compared with.
 */
#include "calc/beam_roots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "tests/case_name.h"
#include "tests/long_double.h"

namespace {

using C = BeamCharacteristic;

struct KnownRoot {
    const char* name;
    C equation;
    int n;
    double x;  // computed apart, to 30 digits (mpmath's findroot), rounded
};

class CharacteristicRootKnown : public ::testing::TestWithParam<KnownRoot> {};

TEST_P(CharacteristicRootKnown, IsTheConstantToTheLastDigits) {
    const KnownRoot& c = GetParam();
    // EXPECT_DOUBLE_EQ lets the two differ by up to four units in the last place; the scan's bound
    // below is tighter.
    EXPECT_DOUBLE_EQ(CharacteristicRoot(c.equation, c.n), c.x);
}

// The low roots lie farthest from their asymptotes: free_free_1 is 4.7300 against 1.5 pi = 4.7124,
// while free_free_3 is already within 4e-5 of 3.5 pi. An asymptote returned without its correction
// would fail here.
INSTANTIATE_TEST_SUITE_P(
    FirstThreeOfEach, CharacteristicRootKnown,
    ::testing::Values(
        KnownRoot{"free_free_1", C::CosCoshIsOne, 1, 4.730040744862704},
        KnownRoot{"free_free_2", C::CosCoshIsOne, 2, 7.8532046240958376},
        KnownRoot{"free_free_3", C::CosCoshIsOne, 3, 10.995607838001671},
        KnownRoot{"clamped_free_1", C::CosCoshIsMinusOne, 1, 1.8751040687119612},
        KnownRoot{"clamped_free_2", C::CosCoshIsMinusOne, 2, 4.6940911329741746},
        KnownRoot{"clamped_free_3", C::CosCoshIsMinusOne, 3, 7.8547574382376126},
        KnownRoot{"pinned_free_1", C::TanIsTanh, 1, 3.9266023120479188},
        KnownRoot{"pinned_free_2", C::TanIsTanh, 2, 7.0685827456287321},
        KnownRoot{"pinned_free_3", C::TanIsTanh, 3, 10.210176122813031},
        KnownRoot{"guided_free_1", C::TanIsMinusTanh, 1, 2.365020372431352},
        KnownRoot{"guided_free_2", C::TanIsMinusTanh, 2, 5.4978039190008355},
        KnownRoot{"guided_free_3", C::TanIsMinusTanh, 3, 8.6393798286997407}),
    CaseName());

// Each equation written out in long double with no poles, as a product that changes
// sign at each root.
long double Raw(C equation, long double x) {
    switch (equation) {
        case C::CosCoshIsOne:
            return std::cos(x) * std::cosh(x) - 1;
        case C::CosCoshIsMinusOne:
            return std::cos(x) * std::cosh(x) + 1;
        case C::TanIsTanh:
            // This is tan x - tanh x times cos x cosh x. The plain difference also flips sign at
            // the poles of tan, such as pi / 2, and the scan would take each for a root.
            return std::sin(x) * std::cosh(x) - std::cos(x) * std::sinh(x);
        case C::TanIsMinusTanh:
            return std::sin(x) * std::cosh(x) + std::cos(x) * std::sinh(x);
        case C::SinIsZero:
            return std::sin(x);
        case C::CosIsZero:
            return std::cos(x);
    }
    // Reached only by a value that is no enumerator. A constant zero never changes sign, so the
    // scan would come back empty and fail the count check.
    return 0;
}

// The roots in (0, 40], found by a scan of steps of 0.01 and bisection: no guess of
// where they lie.
std::vector<double> ScannedRoots(C equation) {
    std::vector<double> roots;
    // Starting above 0 leaves out x = 0, which solves some of these equations but is not counted
    // as a root.
    long double a = 0.01L;
    for (int i = 2; i <= 4000; ++i) {
        long double b = 0.01L * i, lo = a, hi = b;
        const bool rising = Raw(equation, a) < 0;
        // Zero counts as not negative at both ends, so a root exactly on a grid point is found in
        // one of its two intervals, not in both.
        if ((Raw(equation, b) < 0) != rising) {
            // Eighty halvings shrink 0.01 to about 8e-27, far below the spacing of an 80-bit long
            // double near 40 (3e-18). lo keeps the sign found at a.
            for (int step = 0; step < 80; ++step) {
                const long double mid = 0.5L * (lo + hi);
                ((Raw(equation, mid) < 0) == rising ? lo : hi) = mid;
            }
            roots.push_back(static_cast<double>(0.5L * (lo + hi)));
        }
        a = b;
    }
    return roots;
}

struct EquationCase {
    const char* name;
    C equation;
};

// By its name: gtest would print the bytes, padding and all.
void PrintTo(const EquationCase& c, std::ostream* out) {
    *out << c.name;
}

class CharacteristicRootScanned : public ::testing::TestWithParam<EquationCase> {};

// Every root below 40 in order, none missed, each within a unit in the last place.
TEST_P(CharacteristicRootScanned, ListsEveryRootInOrder) {
    const C equation = GetParam().equation;
    const std::vector<double> scanned = ScannedRoots(equation);
    // Roots lie about pi apart, so 40 / pi = 12.7 leaves at least 12 for each equation; an empty
    // scan would otherwise pass the loop unchecked.
    ASSERT_GE(scanned.size(), 12u);
    double worst = 0;
    for (std::size_t i = 0; i < scanned.size(); ++i) {
        const double x = CharacteristicRoot(equation, static_cast<std::int64_t>(i) + 1);
        const double error = std::abs(x - scanned[i]) / scanned[i];
        worst = std::max(worst, error);
        // One unit in the last place is at most 2.22e-16 of a double's value.
        EXPECT_LE(error, 2.3e-16) << "root " << i + 1;
    }
    // The next root must lie past the scan's end, so the function has no extra root below 40 that
    // the scan lacks.
    EXPECT_GT(CharacteristicRoot(equation, static_cast<std::int64_t>(scanned.size()) + 1),
              40);
    RecordProperty("worst", ::testing::PrintToString(worst));
}

INSTANTIATE_TEST_SUITE_P(
    EachEquation, CharacteristicRootScanned,
    ::testing::Values(EquationCase{"cos_cosh_1", C::CosCoshIsOne},
                      EquationCase{"cos_cosh_minus_1", C::CosCoshIsMinusOne},
                      EquationCase{"tan_tanh", C::TanIsTanh},
                      EquationCase{"tan_minus_tanh", C::TanIsMinusTanh},
                      EquationCase{"sin", C::SinIsZero},
                      EquationCase{"cos", C::CosIsZero}),
    CaseName());

// Far up, e^{-x} is below a double's digits and each root is (n + offset) pi to the
// last place: taken in long double, within half a unit in the last place.
TEST(CharacteristicRoot, FarUpIsTheAsymptoteRounded) {
    if (!LongDoubleIsExtended()) {
        GTEST_SKIP() << "long double is computed as a double here";
    }
    const long double pi = std::numbers::pi_v<long double>;
    for (const std::int64_t n :
         {std::int64_t{10000}, std::int64_t{1000000000}, std::int64_t{1000000000000}}) {
        // With cosh x huge, cos x = 1 / cosh x tends to cos x = 0, and tanh x to 1, so tan x = 1
        // gives n pi + pi / 4. For sin and cos the offsets are exact at every n.
        const struct {
            C equation;
            long double offset;
        } rows[] = {{C::CosCoshIsOne, 0.5L}, {C::CosCoshIsMinusOne, -0.5L},
                    {C::TanIsTanh, 0.25L},   {C::TanIsMinusTanh, -0.25L},
                    {C::SinIsZero, 0.0L},    {C::CosIsZero, -0.5L}};
        for (const auto& row : rows) {
            const double x = CharacteristicRoot(row.equation, n);
            const long double want = (static_cast<long double>(n) + row.offset) * pi;
            // The gap from x to the next double above it; 2 * x only gives the direction, as x is
            // positive.
            const double ulp = std::nextafter(x, 2 * x) - x;
            EXPECT_LE(std::abs(static_cast<long double>(x) - want), 0.5L * ulp)
                << "n " << n << " equation " << static_cast<int>(row.equation);
        }
    }
}

}  // namespace
