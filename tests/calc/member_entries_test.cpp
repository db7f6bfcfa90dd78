/*
 * Checks which Poisson's ratio and shear modulus a member gets from the selected material, the
 * calculator's modulus and the typed entries, and what is reported when the shear modulus cannot
 * be had. Each table row passes through MemberElasticityOf() and has all three parts of the answer
 * compared. A separate test fixes the range of ratios that PoissonIsValid() accepts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/member_entries.h"
#include "tests/case_name.h"

// Each G is the quotient worked out by hand (E / (2 (1 + nu)), or a typed G in Pa
// times the calculator's 0.00014511260738332948 psi per Pa), to the double.

namespace {

using Missing = ShearModulusMissing;
constexpr auto kUs = UnitSystem::UsCustomary;
constexpr auto kSi = UnitSystem::Si;

// An empty optional means that nothing was typed. The flag says that something was typed for the
// shear modulus but could not be used, which must be told apart from an empty field.
MemberEntries Typed(std::optional<double> poisson, std::optional<double> shearModulus,
                    bool shearModulusUnusable = false) {
    MemberEntries entries;
    entries.poisson = poisson;
    entries.shearModulus = shearModulus;
    entries.shearModulusUnusable = shearModulusUnusable;
    return entries;
}

struct ElasticityRow {
    const char* name;
    std::optional<MaterialId> material;
    // In psi whatever modulusUnit says: the metal row in SI passes 1e7 and gets the same G as the
    // one in US units.
    double modulusPsi;
    // Decides how a typed shear modulus is read, as psi or as Pa: 4e9 typed in SI becomes 580450.4
    // psi.
    UnitSystem modulusUnit;
    MemberEntries entries;
    std::optional<double> poisson;
    std::optional<double> shearModulusPsi;
    // Why there is no shear modulus, or None when there is one. The reasons are kept apart because
    // a laminate needs a typed value, while Other could also be helped by a ratio.
    Missing missing;
};

void PrintTo(const ElasticityRow& row, std::ostream* os) {
    *os << row.name;
}

class MemberElasticityTest : public ::testing::TestWithParam<ElasticityRow> {};

TEST_P(MemberElasticityTest, ResolvesPoissonAndShearModulus) {
    const ElasticityRow& row = GetParam();
    const MemberElasticity got =
        MemberElasticityOf(row.material, row.modulusPsi, row.modulusUnit, row.entries);
    // Optionals are compared whole, so an unexpected value fails as well as a missing one.
    EXPECT_EQ(got.poisson, row.poisson);
    EXPECT_EQ(got.shearModulusPsi, row.shearModulusPsi);
    EXPECT_EQ(got.shearModulusMissing, row.missing);
}

// A metal takes its library ratio and ignores both typed entries: aluminum gives 1e7 / (2 * 1.33)
// = 3759398.5 psi. A laminate keeps its library ratio too but never derives G from it, since that
// relation holds for isotropic material. Other uses a typed G first, then the typed ratio, 1e7 /
// (2 * 1.25) = 4e6 psi; an unusable G blocks that second step. No selection follows the rules of
// Other.
INSTANTIATE_TEST_SUITE_P(
    Table, MemberElasticityTest,
    ::testing::Values(
        ElasticityRow{"MetalFromItsModulus",
                      MaterialId::Aluminum,
                      1e7,
                      kUs,
                      {},
                      0.33,
                      3759398.4962406014,
                      Missing::None},
        // The calculator's modulus as read, not the library's.
        ElasticityRow{"MetalFromTheCalculatorsModulus",
                      MaterialId::Steel,
                      1e7,
                      kUs,
                      {},
                      0.29,
                      3875968.992248062,
                      Missing::None},
        ElasticityRow{"MetalIgnoresTypedPoissonAndShearModulus", MaterialId::Aluminum,
                      1e7, kSi, Typed(0.1, 5e9), 0.33, 3759398.4962406014, Missing::None},
        ElasticityRow{"LaminateWithoutTypedShearModulus", MaterialId::G10, 2.7e6, kUs,
                      Typed(0.25, std::nullopt), 0.12, std::nullopt,
                      Missing::LaminateNeedsTyped},
        ElasticityRow{"LaminateWithUnusableShearModulus", MaterialId::GraphiteEpoxy, 1e7,
                      kUs, Typed(std::nullopt, std::nullopt, true), 0.3, std::nullopt,
                      Missing::LaminateNeedsTyped},
        ElasticityRow{"LaminateTypedInPsi", MaterialId::GraphiteEpoxy, 1e7, kUs,
                      Typed(std::nullopt, 7e5), 0.3, 7e5, Missing::None},
        ElasticityRow{"LaminateTypedInPascals", MaterialId::G10, 2.7e6, kSi,
                      Typed(std::nullopt, 4e9), 0.12, 580450.42953331792, Missing::None},
        ElasticityRow{"OtherWithTypedPoissonIsIsotropic", MaterialId::Other, 1e7, kUs,
                      Typed(0.25, std::nullopt), 0.25, 4e6, Missing::None},
        ElasticityRow{"OtherTypedShearModulusWinsOverPoisson", MaterialId::Other, 1e7,
                      kSi, Typed(0.25, 2.6e10), 0.25, 3772927.7919665664, Missing::None},
        ElasticityRow{"OtherWithNeither",
                      MaterialId::Other,
                      1e7,
                      kUs,
                      {},
                      std::nullopt,
                      std::nullopt,
                      Missing::NeedsPoissonOrTyped},
        // Not E / (2 (1 + nu)) from the ratio: the typed number was meant.
        ElasticityRow{"OtherWithUnusableShearModulus", MaterialId::Other, 1e7, kUs,
                      Typed(0.25, std::nullopt, true), 0.25, std::nullopt,
                      Missing::Unusable},
        ElasticityRow{"NoSelectionReadsAsOther", std::nullopt, 1e7, kUs,
                      Typed(0.25, std::nullopt), 0.25, 4e6, Missing::None}),
    CaseName());

// The window and the shell take the same ratios: a negative one would put the thin
// bar's limit below 0 Hz, 0.5 is incompressible.
TEST(PoissonIsValid, TakesFromZeroToBelowOneHalf) {
    // The last value is the largest double below 0.5, so the upper limit is tested as closely as a
    // double can.
    for (const double taken : {0.0, 0.3, 0.49999999999999994}) {
        EXPECT_TRUE(PoissonIsValid(taken)) << taken;
    }
    // The tiny negative number must not pass as 0. NaN compares false with everything, so a check
    // written as "refuse if below 0 or at least 0.5" would let it through; HUGE_VAL is infinity.
    for (const double refused : {-0.3, -1e-300, 0.5, 1.0, double(NAN), HUGE_VAL}) {
        EXPECT_FALSE(PoissonIsValid(refused)) << refused;
    }
}

}  // namespace
