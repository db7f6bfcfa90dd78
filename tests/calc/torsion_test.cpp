#include "calc/torsion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/units.h"
#include "tests/calc/torsion_chain.h"
#include "tests/case_name.h"

namespace {

using Complex = std::complex<double>;

constexpr double kSteelModulus = 3.0e7;             // psi
constexpr double kSteelDensity = 0.285;             // lbm/in^3
constexpr double kSteelShear = 11627906.976744186;  // E / (2 (1 + 0.29))
constexpr double kLength = 40;                      // in

// A 1 in square: J_T = 0.1406 a^4 stiffens, I_p = a^4 / 6 carries the inertia, so a
// swap of the two shows in the speed.
constexpr TorsionSection kSquare{0.1406, 1.0 / 6.0};
// A 1 in round bar: J_T = I_p = pi d^4 / 32.
constexpr TorsionSection kRound{0.09817477042468103, 0.09817477042468103};

Shaft SteelShaft(TorsionSection section, double lossFactor) {
    return {section, kSteelShear, kSteelDensity, lossFactor};
}

ChainShaft ChainOf(const Shaft& shaft, double length, BarEnds ends) {
    return {shaft.shearModulus,
            shaft.section.torsionConstant,
            shaft.section.polarMoment,
            shaft.density * kLbfSec2PerLbmIn,
            length,
            shaft.lossFactor,
            ends == BarEnds::Fixed};
}

double RelativeError(Complex got, Complex want) {
    return std::abs(got - want) / std::abs(want);
}

TEST(Torsion, ShearModulusSpeedAndUnitsAreTheLiteralValues) {
    EXPECT_EQ(IsotropicShearModulus(kSteelModulus, 0.29), kSteelShear);
    EXPECT_DOUBLE_EQ(TorsionSpeed(SteelShaft(kRound, 0)), 125493.72100072543);
    EXPECT_DOUBLE_EQ(SemiInfiniteShaftImpedance(SteelShaft(kRound, 0)).real(),
                     9.09660729523518);
    EXPECT_EQ(SemiInfiniteShaftImpedance(SteelShaft(kRound, 0)).imag(), 0.0);
    EXPECT_EQ(NewtonMetreSecondsPerLbfInchSecond(), 0.11298932384341637);
    const FiniteBar shaft = FiniteShaft(SteelShaft(kRound, 0), kLength, BarEnds::Free);
    EXPECT_DOUBLE_EQ(shaft.edgeImpedance[1], 1.0278195075577117);  // N m sec
}

struct ChainCase {
    const char* name;
    BarEnds ends;
    bool center;
    double lossFactor;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class AgainstATorsionChain : public ::testing::TestWithParam<ChainCase> {};

// 4000 discs, through the first resonances and antiresonances: the chain's own
// error is below 4e-5 here.
TEST_P(AgainstATorsionChain, AgreesWithinTheChainsError) {
    const ChainCase& c = GetParam();
    const Shaft steel = SteelShaft(kSquare, c.lossFactor);
    const FiniteBar shaft = FiniteShaft(steel, kLength, c.ends);
    const ChainShaft chain = ChainOf(steel, kLength, c.ends);
    double worst = 0;
    for (const double cycles :
         {0.05, 0.25, 0.3, 0.49, 0.5, 0.75, 1.0, 1.1, 1.6, 2.2, 3.0}) {
        const double f = cycles * TorsionSpeed(steel) / kLength;
        const MomentImpedances z = FiniteShaftImpedances(shaft, f);
        const Complex want = c.center ? ChainMomentImpedanceAtCenter(chain, f, 4000)
                                      : ChainMomentImpedanceAtEdge(chain, f, 4000);
        worst = std::max(worst, RelativeError(c.center ? z.center : z.edge, want));
    }
    EXPECT_LT(worst, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    BothEndsBothDrives, AgainstATorsionChain,
    ::testing::Values(ChainCase{"FreeAtTheEdge", BarEnds::Free, false, 0.05},
                      ChainCase{"FixedAtTheEdge", BarEnds::Fixed, false, 0.05},
                      ChainCase{"FreeAtTheCenter", BarEnds::Free, true, 0.05},
                      ChainCase{"FixedAtTheCenter", BarEnds::Fixed, true, 0.05},
                      ChainCase{"FreeAtTheEdgeHighLoss", BarEnds::Free, false, 0.5},
                      ChainCase{"FixedAtTheCenterHighLoss", BarEnds::Fixed, true, 0.5}),
    CaseName());

// So long and lossy a chain (about 130 wavelengths, eta = 0.05) that no wave comes
// back: the semi-infinite shaft at its end, the infinite one at its center.
TEST(Torsion, ALongLossyChainIsTheSemiInfiniteAndTheInfiniteShaft) {
    const Shaft steel = SteelShaft(kSquare, 0.05);
    const double length = 800;
    const double f = 130 * TorsionSpeed(steel) / length;
    const ChainShaft chain = ChainOf(steel, length, BarEnds::Free);
    EXPECT_LT(RelativeError(SemiInfiniteShaftImpedance(steel),
                            ChainMomentImpedanceAtEdge(chain, f, 40000)),
              1e-4);
    EXPECT_LT(RelativeError(InfiniteShaftImpedance(steel),
                            ChainMomentImpedanceAtCenter(chain, f, 40000)),
              1e-4);
}

struct LimitCase {
    const char* name;
    BarEnds ends;
    bool center;
    Complex impedance;  // lbf in sec at 1 Hz
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class ShaftLowFrequencyLimit : public ::testing::TestWithParam<LimitCase> {};

// A 1 in round steel shaft, 40 in long, eta = 0.02, at 1 Hz (k L = 0.002): the
// rotary inertia j w rho I_p L of the whole shaft where it is free, the torsion
// spring G J_T (1 + j eta) / L at an end and four times it (two halves) at the
// center where it is fixed, to within (k L)^2 / 3.
TEST_P(ShaftLowFrequencyLimit, IsTheInertiaOrTheSpring) {
    const LimitCase& c = GetParam();
    const FiniteBar shaft = FiniteShaft(SteelShaft(kRound, 0.02), kLength, c.ends);
    const MomentImpedances z = FiniteShaftImpedances(shaft, 1.0);
    EXPECT_LT(RelativeError(c.center ? z.center : z.edge, c.impedance), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    TheTable, ShaftLowFrequencyLimit,
    ::testing::Values(LimitCase{"FreeEdgeIsTheInertia", BarEnds::Free, false,
                                Complex(0, 0.018217857864705096)},
                      LimitCase{"FreeCenterIsTheInertia", BarEnds::Free, true,
                                Complex(0, 0.018217857864705096)},
                      LimitCase{"FixedEdgeIsTheSpring", BarEnds::Fixed, false,
                                Complex(90.84302325581395, -4542.1511627906975)},
                      LimitCase{"FixedCenterIsFourSprings", BarEnds::Fixed, true,
                                Complex(363.3720930232558, -18168.60465116279)}),
    CaseName());

double WorstRatio(const ChainShaft& chain, bool center, double from, double to,
                  double infinite, bool greatest) {
    double worst = 1;
    for (int i = 0; i <= 200; ++i) {
        const double f = from * std::pow(to / from, i / 200.0);
        const double ratio =
            std::abs(center ? ChainMomentImpedanceAtCenter(chain, f, 10000)
                            : ChainMomentImpedanceAtEdge(chain, f, 10000)) /
            infinite;
        worst = greatest ? std::max(worst, ratio) : std::min(worst, ratio);
    }
    return worst;
}

// Above the safe frequency the chain stays within 10 % of the infinite shaft's
// lossless number, both ends alike; in the tenth below it a peak still leaves the
// band.
TEST(Torsion, TheChainStaysWithinTenPercentAboveTheSafeFrequency) {
    const Shaft steel = SteelShaft(kSquare, 0.05);
    const SafeAbove safe = FiniteShaftSafeAbove(steel, kLength);
    ASSERT_TRUE(safe.center && safe.edge);
    const double z0 = SemiInfiniteShaftImpedance(SteelShaft(kSquare, 0)).real();
    for (const BarEnds ends : {BarEnds::Free, BarEnds::Fixed}) {
        const ChainShaft chain = ChainOf(steel, kLength, ends);
        for (const bool center : {false, true}) {
            const double f = center ? *safe.center : *safe.edge;
            const double infinite = center ? 2 * z0 : z0;
            EXPECT_LT(WorstRatio(chain, center, f, 2 * f, infinite, true), 1.1 + 1e-4);
            EXPECT_GT(WorstRatio(chain, center, f, 2 * f, infinite, false), 0.9);
            EXPECT_GT(WorstRatio(chain, center, 0.9 * f, f, infinite, true), 1.1);
        }
    }
}

}  // namespace
