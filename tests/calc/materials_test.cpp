/*
 * Checks the material library and the shared variables it fills: Load() stores a list index in
 * g_nMaterial, LoadMaterialProperties() then sets modulus and density in US and SI units, and
 * ComputeSoundSpeed() derives the speeds from them. Most wanted values are compared to the last
 * bit, so a reordered multiplication or a regrouped factor can fail a test even when the physics
 * is unchanged.
 */
#include <gtest/gtest.h>

#include "calc/globals/variables.h"
#include "calc/list_selections.h"
#include "calc/materials.h"
#include "calc/units.h"
#include "tests/case_name.h"

namespace {

class MaterialsTest : public ::testing::Test {
protected:
    // The variables are global and outlive a test, so without this reset one test would start from
    // the material another had loaded.
    void SetUp() override { ResetCalculationVariables(); }

    // The index travels through the global, not as an argument, so it has to be set before the
    // call.
    static void Load(int material) {
        g_nMaterial = material;
        LoadMaterialProperties();
    }
};

TEST(MaterialLibrary, NamesInListOrder) {
    const char* const expected[] = {"Aluminum",  "Copper", "G10",      "Graphite Epoxy",
                                    "Magnesium", "Steel",  "Titanium", "Other"};
    // Fatal on purpose: with a shorter list the loop below would read past its end.
    ASSERT_EQ(kMaterialList.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_STREQ(MaterialName(kMaterialList[i]), expected[i]) << "index " << i;
    }
}

TEST(MaterialLibrary, StartUpConstantsAreTheRoundedQuotients) {
    EXPECT_EQ(IN_PER_M, 39.37007874015748);
    EXPECT_EQ(N_PER_LBF, 4.448398576512456);
    // This product takes lbf sec/in to N sec/m, so its last digits show in the SI impedances.
    EXPECT_EQ(N_PER_LBF * IN_PER_M, 175.13380222489982);
}

struct LibraryRow {
    const char* name;
    int index;
    double densityLbmIn3;
    double modulusPsi;
};

void PrintTo(const LibraryRow& c, std::ostream* os) {
    *os << c.name;
}

// Joins the resetting fixture with the table's parameter, so each row also starts from cleared
// variables.
class LibraryRowTest : public MaterialsTest,
                       public ::testing::WithParamInterface<LibraryRow> {};

TEST_P(LibraryRowTest, LoadsTabulatedValues) {
    const LibraryRow& row = GetParam();
    Load(row.index);
    EXPECT_EQ(g_dDensityLbmIn3, row.densityLbmIn3);
    EXPECT_EQ(g_dModulusPsi, row.modulusPsi);
    // The SI values are the US ones times fixed factors: for aluminum 0.1 * 27675 = 2767.5 kg/m^3.
    EXPECT_EQ(g_dDensityKgM3, row.densityLbmIn3 * 27675);
    EXPECT_EQ(g_dModulusPa, row.modulusPsi * 6891.2);
}

// Entry 7, Other, is left out because it loads no numbers of its own; the tests below cover it.
INSTANTIATE_TEST_SUITE_P(AllMaterials, LibraryRowTest,
                         ::testing::Values(LibraryRow{"Aluminum", 0, 0.1, 1.0e7},
                                           LibraryRow{"Copper", 1, 0.322, 1.6e7},
                                           LibraryRow{"G10", 2, 0.065, 2.7e6},
                                           LibraryRow{"GraphiteEpoxy", 3, 0.058, 1.0e7},
                                           LibraryRow{"Magnesium", 4, 0.063, 6.53e6},
                                           LibraryRow{"Steel", 5, 0.285, 3.0e7},
                                           LibraryRow{"Titanium", 6, 0.163, 1.68e7}),
                         CaseName());

TEST_F(MaterialsTest, AluminumInBothUnitSystems) {
    Load(0);
    EXPECT_EQ(g_dModulusPa, 6.8912e10);
    EXPECT_EQ(g_dDensityKgM3, 2767.5);
    // The speed is sqrt(E / rho): sqrt(6.8912e10 / 2767.5) = 4990.04 m/sec, which must be computed
    // after the load.
    ComputeSoundSpeed();
    EXPECT_EQ(g_dSpeedMSec, 4990.035237469108);
    EXPECT_EQ(g_dSpeedFtSec, 16371.506684609934);
    EXPECT_EQ(g_dSpeedInSec, 196458.0802153192);
}

TEST_F(MaterialsTest, SteelDensityIsOneUlpBelowTheDecimalProduct) {
    Load(5);
    EXPECT_EQ(g_dModulusPa, 2.06736e11);
    EXPECT_EQ(g_dDensityKgM3, 7887.374999999999);
    ComputeSoundSpeed();
    EXPECT_EQ(g_dSpeedMSec, 5119.668129785407);
}

TEST_F(MaterialsTest, OtherKeepsLastParsedValuesAndRecomputesSi) {
    Load(5);
    // Clears the SI pair so that correct values afterwards can only come from a new conversion of
    // the psi and lbm/in^3 values that Steel left.
    g_dModulusPa = g_dDensityKgM3 = 0.0;
    Load(ListSelectionOf(MaterialId::Other));
    EXPECT_EQ(g_dModulusPsi, 3.0e7);
    EXPECT_EQ(g_dDensityLbmIn3, 0.285);
    EXPECT_EQ(g_dModulusPa, 2.06736e11);
    EXPECT_EQ(g_dDensityKgM3, 7887.374999999999);
}

TEST_F(MaterialsTest, NoSelectionKeepsLastParsedValues) {
    // Values of no library material, so an accidental load would show. The density converts to 2 *
    // 27675 = 55350.
    g_dModulusPsi = 12.0;
    g_dDensityLbmIn3 = 2.0;
    Load(-1);
    EXPECT_EQ(g_dModulusPsi, 12.0);
    EXPECT_EQ(g_dDensityLbmIn3, 2.0);
    EXPECT_EQ(g_dModulusPa, 12.0 * 6891.2);
    EXPECT_EQ(g_dDensityKgM3, 55350.0);
}

TEST_F(MaterialsTest, PascalRoundTripIsNotExact) {
    // 100000 Pa stored as psi and multiplied back by 6891.2 lands one double higher.
    g_dModulusPsi = 100000 * kPsiPerPa;
    Load(ListSelectionOf(MaterialId::Other));
    EXPECT_EQ(g_dModulusPa, 100000.00000000001);
}

}  // namespace
