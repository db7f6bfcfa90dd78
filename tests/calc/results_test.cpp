/*
 * Checks ComputeResults from input to output: exact figures for one bar, the typed properties
 * handed back in both systems, the area conversion, and the limits that decide which results
 * exist. Speed depends on modulus and density alone, while impedance needs a valid area as well,
 * so the two validity flags are tested separately. A table of values on and next to each limit
 * covers the boundaries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/results.h"
#include "tests/case_name.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr UnitSystem kUs = UnitSystem::UsCustomary;
constexpr UnitSystem kSi = UnitSystem::Si;

// Units and material stay at RecalcInput's defaults; the figures expected below hold for psi,
// lbm/in^3 and in^2.
RecalcInput Aluminum(double area) {
    RecalcInput input;
    input.modulus = 1e7;
    input.density = 0.1;
    input.area = area;
    return input;
}

TEST(Recalculation, AluminumOneSquareInchIsExact) {
    const RecalcResult r = ComputeResults(Aluminum(1));
    // The flags come first, and ASSERT stops the test if one is false, so the numbers are compared
    // only when they are meant to exist.
    ASSERT_TRUE(r.speedValid);
    ASSERT_TRUE(r.impedanceValid);
    EXPECT_EQ(r.speedInSec, 196458.0802153192);
    EXPECT_EQ(r.speedFtSec, 16371.506684609934);
    EXPECT_EQ(r.speedMSec, 4990.035237469108);
    EXPECT_EQ(r.center, 101.79175140690116);
    EXPECT_EQ(r.centerSi, 17827.176459022394);
    // Half the center's value: 101.79175 / 2 = 50.895876.
    EXPECT_EQ(r.edge, 50.89587570345058);
    EXPECT_EQ(r.edgeSi, 8913.588229511197);
}

TEST(Recalculation, ReturnsTheValuesAsReadInBothSystems) {
    RecalcInput input;
    input.material = MaterialId::Other;
    input.modulusUnit = kSi;
    input.densityUnit = kSi;
    input.modulus = 100000;
    input.density = 2767.5;
    // Only the properties read are of interest here, so the area is left unset.
    const MaterialProperties read = ComputeResults(input).read;
    EXPECT_EQ(read.modulusPa, 100000.0);
    EXPECT_EQ(read.modulusPsi, 14.511260738332949);
    EXPECT_EQ(read.densityKgM3, 2767.5);
    EXPECT_EQ(read.densityLbmIn3, 0.09999999999999999);
}

TEST(Recalculation, InvalidMaterialHasNoSpeed) {
    RecalcInput input = Aluminum(1);
    input.modulus = 0;
    const RecalcResult r = ComputeResults(input);
    EXPECT_FALSE(r.speedValid);
    // The area is valid, yet without a speed there is no impedance either.
    EXPECT_FALSE(r.impedanceValid);
    // An invalid speed is reported as exactly 0, not as a NaN.
    EXPECT_EQ(r.speedInSec, 0.0);
}

TEST(Recalculation, SquareCentimetresAreConvertedBeforeTheImpedance) {
    RecalcInput input;
    input.modulus = 3e7;
    input.density = 0.285;
    input.area = 2;
    input.areaUnit = kSi;
    const RecalcResult r = ComputeResults(input);
    input.areaUnit = kUs;
    // 2 cm^2 / 2.54^2 = 0.31000062 in^2, written out to the digits that give the same double.
    // Exact equality then holds only if the area is converted before the impedance is computed;
    // converting the result afterwards could round differently.
    input.area = 0.31000062000124;
    const RecalcResult inches = ComputeResults(input);
    EXPECT_EQ(r.center, inches.center);
    // Halving a double is exact at this size, so no tolerance is needed.
    EXPECT_EQ(r.edge, r.center * 0.5);
}

// In each case of the table a valid impedance comes with a valid speed, but not the reverse: a bad
// area alone leaves the speed standing.
struct WindowCase {
    const char* name;
    double modulus, density, area;
    UnitSystem modulusUnit, densityUnit;
    bool speedValid, impedanceValid;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class ValidityWindows : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ValidityWindows, DecideWhichResultsExist) {
    const WindowCase& c = GetParam();
    RecalcInput input;
    input.modulus = c.modulus;
    input.density = c.density;
    input.area = c.area;
    input.modulusUnit = c.modulusUnit;
    input.densityUnit = c.densityUnit;
    const RecalcResult r = ComputeResults(input);
    EXPECT_EQ(r.speedValid, c.speedValid);
    EXPECT_EQ(r.impedanceValid, c.impedanceValid);
    // Compares two truth values, so it checks both directions: a valid speed is positive, and an
    // invalid one is not.
    EXPECT_EQ(r.speedInSec > 0, c.speedValid);
}

// The doubles directly beside each limit. Together with the limits themselves they show that the
// bounds are exclusive, with no tolerance around them.
const double kBelowLow = std::nextafter(1e-10, 0.0);
const double kAboveLow = std::nextafter(1e-10, 1.0);
const double kBelowHigh = std::nextafter(1e20, 0.0);
const double kBelowAreaLimit = std::nextafter(1e6, 0.0);

// Modulus and density must lie strictly between 1e-10 and 1e20, in psi and lbm/in^3 whatever unit
// was typed; the area must be above 0 and below 1e6. For density, 1e-10 lbm/in^3 is about
// 2.7675e-6 kg/m^3, so 2.7674e-6 fails and 2.7676e-6 passes. The area has no small threshold: even
// 5e-324 counts. The NaN cases matter because every ordered comparison with NaN is false: a check
// written as "reject if too low or too high" would let it through, whereas "accept if inside" does
// not.
INSTANTIATE_TEST_SUITE_P(
    Edges, ValidityWindows,
    ::testing::Values(
        WindowCase{"ModulusAtLowerBound", 1e-10, 0.1, 1, kUs, kUs, false, false},
        WindowCase{"ModulusBelowLowerBound", kBelowLow, 0.1, 1, kUs, kUs, false, false},
        WindowCase{"ModulusAboveLowerBound", kAboveLow, 0.1, 1, kUs, kUs, true, true},
        WindowCase{"ModulusAtUpperBound", 1e20, 0.1, 1, kUs, kUs, false, false},
        WindowCase{"ModulusBelowUpperBound", kBelowHigh, 0.1, 1, kUs, kUs, true, true},
        WindowCase{"ModulusInfinite", kInf, 0.1, 1, kUs, kUs, false, false},
        WindowCase{"ModulusNotANumber", kNaN, 0.1, 1, kUs, kUs, false, false},
        WindowCase{"ModulusNegative", -1e7, 0.1, 1, kUs, kUs, false, false},
        // 6.8912e-07 Pa is 1e-10 psi, rounded; the window is tested in psi.
        WindowCase{"PascalsBelowTheWindowInPsi", 6.8911e-7, 0.1, 1, kSi, kUs, false,
                   false},
        WindowCase{"PascalsInsideTheWindowInPsi", 6.8913e-7, 0.1, 1, kSi, kUs, true,
                   true},
        WindowCase{"DensityAtLowerBound", 1e7, 1e-10, 1, kUs, kUs, false, false},
        WindowCase{"DensityAboveLowerBound", 1e7, kAboveLow, 1, kUs, kUs, true, true},
        WindowCase{"DensityAtUpperBound", 1e7, 1e20, 1, kUs, kUs, false, false},
        WindowCase{"DensityBelowUpperBound", 1e7, kBelowHigh, 1, kUs, kUs, true, true},
        WindowCase{"DensityNotANumber", 1e7, kNaN, 1, kUs, kUs, false, false},
        WindowCase{"KilogramsBelowTheWindowInLbm", 1e7, 2.7674e-6, 1, kUs, kSi, false,
                   false},
        WindowCase{"KilogramsInsideTheWindowInLbm", 1e7, 2.7676e-6, 1, kUs, kSi, true,
                   true},
        WindowCase{"AreaZero", 1e7, 0.1, 0, kUs, kUs, true, false},
        WindowCase{"AreaSmallestPositive", 1e7, 0.1, 5e-324, kUs, kUs, true, true},
        WindowCase{"AreaNegative", 1e7, 0.1, -1, kUs, kUs, true, false},
        WindowCase{"AreaJustBelowLimit", 1e7, 0.1, kBelowAreaLimit, kUs, kUs, true, true},
        WindowCase{"AreaAtLimit", 1e7, 0.1, 1e6, kUs, kUs, true, false},
        WindowCase{"AreaNotANumber", 1e7, 0.1, kNaN, kUs, kUs, true, false}),
    CaseName());

}  // namespace
