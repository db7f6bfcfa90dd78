/*
 * Pins the material table, the conversion of typed values and the speed of sound to exact doubles.
 * Comparisons use EXPECT_EQ throughout, so reordering a multiplication or changing a factor's last
 * digit can fail them even when the result is just as accurate.
 */
#include <gtest/gtest.h>

#include "calc/materials.h"
#include "calc/properties.h"
#include "calc/sound_speed.h"
#include "tests/case_name.h"

namespace {

constexpr UnitSystem kUs = UnitSystem::UsCustomary;
constexpr UnitSystem kSi = UnitSystem::Si;

TEST(LibraryProperties, SteelInBothSystems) {
    const auto steel = LibraryProperties(MaterialId::Steel);
    ASSERT_TRUE(steel);
    EXPECT_EQ(steel->modulusPsi, 3.0e7);
    EXPECT_EQ(steel->modulusPa, 2.06736e11);
    EXPECT_EQ(steel->densityLbmIn3, 0.285);
    // Not 7887.375: the expected value keeps the rounding error of the conversion.
    EXPECT_EQ(steel->densityKgM3, 7887.374999999999);
}

TEST(LibraryProperties, NoneForOtherOrNoSelection) {
    EXPECT_FALSE(LibraryProperties(MaterialId::Other));
    // No selection at all must give the same empty result as Other.
    EXPECT_FALSE(LibraryProperties(std::nullopt));
    EXPECT_FALSE(ShownLibraryValues(MaterialId::Other, kUs, kUs));
    EXPECT_FALSE(ShownLibraryValues(std::nullopt, kUs, kUs));
}

TEST(FromTyped, PascalsAndKilogramsAreConvertedByTheReverseFactors) {
    const MaterialProperties p = FromTyped(100000, kSi, 2767.5, kSi);
    EXPECT_EQ(p.modulusPa, 100000.0);
    // 100000 / 6891.2 = 14.51126. The value in the typed unit stays as typed, and only the other
    // one is computed.
    EXPECT_EQ(p.modulusPsi, 14.511260738332949);
    EXPECT_EQ(p.densityKgM3, 2767.5);
    EXPECT_EQ(p.densityLbmIn3, 0.09999999999999999);
}

// The two units are chosen separately, so a case can mix them, as SteelPaAndLbm does.
struct ShownCase {
    const char* name;
    MaterialId material;
    UnitSystem modulusUnit, densityUnit;
    double modulus, density;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

class ShownValuesTest : public ::testing::TestWithParam<ShownCase> {};

// As the value boxes show them, at four significant digits.
TEST_P(ShownValuesTest, AreTheValueBoxesNumbers) {
    const ShownCase& c = GetParam();
    const auto shown = ShownLibraryValues(c.material, c.modulusUnit, c.densityUnit);
    // ASSERT ends the test here, before an empty optional is dereferenced.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->modulus, c.modulus);
    EXPECT_EQ(shown->density, c.density);
}

// Aluminum's 6.8912e10 Pa is shown as 6.891e10 and its 2767.5 kg/m^3 as 2768.
INSTANTIATE_TEST_SUITE_P(
    Library, ShownValuesTest,
    ::testing::Values(
        ShownCase{"AluminumUs", MaterialId::Aluminum, kUs, kUs, 1e7, 0.1},
        ShownCase{"AluminumSi", MaterialId::Aluminum, kSi, kSi, 6.891e10, 2768},
        ShownCase{"SteelSi", MaterialId::Steel, kSi, kSi, 2.067e11, 7887},
        ShownCase{"SteelPaAndLbm", MaterialId::Steel, kSi, kUs, 2.067e11, 0.285},
        ShownCase{"TitaniumSi", MaterialId::Titanium, kSi, kSi, 1.158e11, 4511}),
    CaseName());

TEST(SpeedOfSound, AluminumInThreeUnits) {
    // sqrt(6.8912e10 / 2767.5) = 4990.035 m/sec; dividing by 0.3048 gives feet, and 12 times that
    // gives inches.
    const SoundSpeed speed = SpeedOfSound(6.8912e10, 2767.5);
    EXPECT_EQ(speed.mSec, 4990.035237469108);
    EXPECT_EQ(speed.ftSec, 16371.506684609934);
    EXPECT_EQ(speed.inSec, 196458.0802153192);
}

}  // namespace
