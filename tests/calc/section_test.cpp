#include "calc/section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/materials.h"
#include "tests/calc/prandtl.h"
#include "tests/case_name.h"

namespace {

struct SectionCase {
    const char* name;
    std::optional<Section> section;
    double area, secondMoment, torsionConstant, polarMoment, height;
};

void PrintTo(const SectionCase& c, std::ostream* os) {
    *os << c.name;
}

class SectionFromDimensions : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionFromDimensions, HasItsAreaAndMoments) {
    const SectionCase& c = GetParam();
    ASSERT_TRUE(c.section);
    EXPECT_DOUBLE_EQ(c.section->area, c.area);
    EXPECT_DOUBLE_EQ(c.section->secondMoment, c.secondMoment);
    EXPECT_NEAR(*c.section->torsionConstant, c.torsionConstant, 1e-4 * c.torsionConstant);
    EXPECT_DOUBLE_EQ(*c.section->polarMoment, c.polarMoment);
    EXPECT_EQ(*c.section->height, c.height);
}

// Round d = 2: pi, pi/4, pi/2; tube 2 x 0.5 (inner 1): 3 pi/4, 15 pi/64, 15 pi/32;
// rectangle 1 wide, 2 high: I = 2/3, I_p = 5/6, J_T = 0.45736 (0.2287 a b^3); the
// square J_T = 0.14058 a^4 against I_p = a^4 / 6.
INSTANTIATE_TEST_SUITE_P(
    Table, SectionFromDimensions,
    ::testing::Values(
        SectionCase{"Round", RoundSection(2), 3.141592653589793, 0.7853981633974483,
                    1.5707963267948966, 1.5707963267948966, 2},
        SectionCase{"Tube", TubeSection(2, 0.5), 2.356194490192345, 0.7363107781851078,
                    1.4726215563702156, 1.4726215563702156, 2},
        SectionCase{"RectangleTwoToOne", RectangleSection(1, 2), 2, 2.0 / 3, 0.45736,
                    5.0 / 6, 2},
        SectionCase{"Square", RectangleSection(1, 1), 1, 1.0 / 12, 0.14058, 1.0 / 6, 1}),
    CaseName());

// Saint-Venant's series against a finite-difference Prandtl solve, extrapolated from
// 40 and 80 cells across the shorter side: agreement to 1e-5 (the grid's error after
// extrapolation is below 1e-6 here).
TEST(RectangleTorsionConstant, AgreesWithAPrandtlSolve) {
    for (const auto& [width, height] :
         {std::pair{1.0, 1.0}, std::pair{1.0, 2.0}, std::pair{3.0, 1.5}}) {
        const double want = ExtrapolatedPrandtlTorsionConstant(width, height, 40);
        const double got = *RectangleSection(width, height)->torsionConstant;
        EXPECT_NEAR(got / want, 1, 1e-5) << width << " x " << height;
    }
}

TEST(Sections, RefuseDimensionsThatCannotBeUsed) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(RoundSection(0));
    EXPECT_FALSE(RoundSection(-1));
    EXPECT_FALSE(RoundSection(std::nan("")));
    EXPECT_FALSE(RoundSection(inf));
    EXPECT_FALSE(TubeSection(2, 1));  // the wall fills the tube
    EXPECT_FALSE(TubeSection(2, 0));
    EXPECT_TRUE(TubeSection(2, 0.999));
    EXPECT_FALSE(RectangleSection(1, 0));
    EXPECT_FALSE(RectangleSection(inf, 1));
    EXPECT_FALSE(TypedSection({}));
    EXPECT_FALSE(TypedSection({1, 1, -1, {}, {}, {}}));
    EXPECT_FALSE(TypedSection({1, 1, {}, {}, {}, 1.5}));
    EXPECT_TRUE(TypedSection({1, 1, {}, {}, {}, {}}));
}

// Cowper's coefficients at nu = 0.3: the round's 6 (1.3) / 8.8, the rectangle's
// 13 / 15.3, and the tube's tending to the round as the bore closes and to the thin
// tube's 2 (1.3) / 4.9 as the wall thins.
TEST(ShearCoefficient, IsCowpersForEachShape) {
    EXPECT_DOUBLE_EQ(RoundSection(1)->shear->At(0.3), 7.8 / 8.8);
    EXPECT_DOUBLE_EQ(RectangleSection(1, 1)->shear->At(0.3), 13 / 15.3);
    EXPECT_NEAR(TubeSection(1, 0.5 - 1e-7)->shear->At(0.3), 7.8 / 8.8, 1e-12);
    EXPECT_NEAR(TubeSection(1, 1e-9)->shear->At(0.3), 2.6 / 4.9, 1e-8);
    EXPECT_FALSE(TypedSection({1, 1, {}, {}, {}, {}})->shear);
}

struct PoissonCase {
    MaterialId material;
    double poisson;
    bool laminate;
};

// By its material: gtest would print the bytes, padding and all.
void PrintTo(const PoissonCase& c, std::ostream* out) {
    *out << MaterialName(c.material);
}

class LibraryPoisson : public ::testing::TestWithParam<PoissonCase> {};

TEST_P(LibraryPoisson, HasItsRatioAndShearModulus) {
    const PoissonCase& c = GetParam();
    const Material& m = *LibraryMaterial(c.material);
    EXPECT_EQ(m.poisson, c.poisson);
    EXPECT_EQ(m.laminate, c.laminate);
    EXPECT_EQ(LibraryShearModulusPsi(m).has_value(), !c.laminate);
}

INSTANTIATE_TEST_SUITE_P(
    Materials, LibraryPoisson,
    ::testing::Values(PoissonCase{MaterialId::Aluminum, 0.33, false},
                      PoissonCase{MaterialId::Copper, 0.34, false},
                      PoissonCase{MaterialId::G10, 0.12, true},
                      PoissonCase{MaterialId::GraphiteEpoxy, 0.30, true},
                      PoissonCase{MaterialId::Magnesium, 0.35, false},
                      PoissonCase{MaterialId::Steel, 0.29, false},
                      PoissonCase{MaterialId::Titanium, 0.33, false}));

TEST(ShearModulus, IsEOverTwoOnePlusNu) {
    // Steel: 3e7 / 2.58.
    EXPECT_DOUBLE_EQ(*LibraryShearModulusPsi(*LibraryMaterial(MaterialId::Steel)),
                     11627906.976744186);
}

}  // namespace
