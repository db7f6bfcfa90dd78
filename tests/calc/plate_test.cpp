#include "calc/plate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calc/units.h"
#include "tests/calc/plate_models.h"
#include "tests/case_name.h"

namespace {

using Complex = std::complex<double>;

// Steel, 0.1 in thick.
constexpr double kModulus = 3.0e7;  // psi
constexpr double kDensity = 0.285;  // lbm/in^3
constexpr double kThickness = 0.1;  // in

Plate SteelPlate(double poissonRatio, double lossFactor) {
    return {kModulus, kDensity, poissonRatio, kThickness, lossFactor};
}

ModelPlate ModelOf(const Plate& plate, double width) {
    return {plate.modulus,    plate.poissonRatio,
            plate.thickness,  plate.density * kLbfSec2PerLbmIn,
            plate.lossFactor, width};
}

double RelativeError(Complex got, Complex want) {
    return std::abs(got - want) / std::abs(want);
}

TEST(Plate, StiffnessMassAndWaveAreTheLiteralValues) {
    const Plate plate = SteelPlate(0.29, 0);
    EXPECT_DOUBLE_EQ(PlateBendingStiffness(plate), 2729.5556283437063);  // lbf in
    EXPECT_DOUBLE_EQ(PlateMassPerArea(plate), 7.383419689119172e-05);
    EXPECT_DOUBLE_EQ(PlateForceImpedances(plate).center.real(), 3.59140794843328);
    EXPECT_EQ(PlateForceImpedances(plate).center.imag(), 0.0);
    const PlateWave wave = PlateBendingWave(plate, 1000);
    EXPECT_DOUBLE_EQ(wave.wavenumber, 1.0165560645288862);  // rad/in
    EXPECT_DOUBLE_EQ(wave.speed, 6180.854678282276);        // in/sec
    EXPECT_DOUBLE_EQ(wave.wavelength, 6.180854678282277);   // in
    // lambda_B = 6 h = 0.6 in there.
    EXPECT_DOUBLE_EQ(ThinPlateValidBelow(plate), 106119.3459834553);
    EXPECT_DOUBLE_EQ(PlateBendingWave(plate, ThinPlateValidBelow(plate)).wavelength, 0.6);
}

// A square plate 150 bending wavelengths / (2 pi) wide with eta = 0.3: what comes
// back from its edges is below 1e-6; the modes beyond 60 times the bending
// wavenumber, left out, weigh (2 / pi) / 60^2 = 1.8e-4 of the imaginary part.
TEST(Plate, TheInfinitePlateIsTheModalSumAtTheCenterOfALargeOne) {
    const Plate plate = SteelPlate(0.29, 0.3);
    const double k = PlateBendingWave(plate, 1000).wavenumber;
    const Complex mobility = ModalCenterMobility(ModelOf(plate, 150 / k), 1000, 60);
    EXPECT_LT(RelativeError(PlateForceImpedances(plate).center, 1.0 / mobility), 4e-4);
}

struct EdgeCase {
    const char* name;
    double poissonRatio;
    double edgeConstant;  // C_e as the edge integral gives it
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class FreeEdge : public ::testing::TestWithParam<EdgeCase> {};

// Finite strips 160 / k wide with eta = 0.3, terms up to 40 k (the rest weighs
// about 2e-4): the edge impedance is C_e sqrt(B'' (1 + j eta) m''), C_e real.
TEST_P(FreeEdge, IsTheFiniteStripModelsEdge) {
    const EdgeCase& c = GetParam();
    EXPECT_NEAR(FreeEdgeConstant(c.poissonRatio), c.edgeConstant, 1e-12);
    const Plate plate = SteelPlate(c.poissonRatio, 0.3);
    const double k = PlateBendingWave(plate, 1000).wavenumber;
    const Complex mobility = StripEdgeMobility(ModelOf(plate, 160 / k), 1000, 40);
    EXPECT_LT(RelativeError(PlateForceImpedances(plate).edge, 1.0 / mobility), 4e-4);
}

INSTANTIATE_TEST_SUITE_P(
    FourPoissonRatios, FreeEdge,
    ::testing::Values(EdgeCase{"NoPoissonIsRootSix", 0.0, 2.449489742783178},
                      EdgeCase{"Laminate", 0.12, 2.345719689738961},
                      EdgeCase{"Steel", 0.3, 2.164597659806114},
                      EdgeCase{"Magnesium", 0.35, 2.107616286015169}),
    CaseName());

TEST(Plate, TheEdgeMobilityIsAboutThreePointSevenTimesTheInfinitePlates) {
    const PlateImpedances z = PlateForceImpedances(SteelPlate(0.3, 0));
    EXPECT_NEAR(z.center.real() / z.edge.real(), 3.6958, 1e-4);
    EXPECT_NEAR(FreeEdgeConstant(0), std::sqrt(6.0), 1e-14);
}

}  // namespace
