#include "calc/quantity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calc/response_rows.h"
#include "tests/calc/spring_chain.h"
#include "tests/case_name.h"

namespace {

using Complex = std::complex<double>;

// Aluminum, 1 in^2, as the window computes it.
constexpr double kEdge = 50.89587570345058;    // lbf sec/in
constexpr double kEdgeSi = 8913.588229511197;  // N sec/m
constexpr double kSpeed = 196458.0802153192;   // in/sec
constexpr double kLength = 40;                 // in

FiniteBar Bar(double lossFactor, BarEnds ends) {
    return FiniteBar(kSpeed, kLength, lossFactor, ends, kEdge, kEdgeSi);
}

// A drive's first column in a row, and a unit's offset from it.
std::size_t First(Drive drive) {
    return drive == Drive::Center ? 1 : 8;
}
constexpr std::size_t kUs = 0, kSi = 3;

Complex At(const ResponseRow& row, Drive drive, std::size_t unit) {
    const std::size_t real = First(drive) + unit;
    EXPECT_TRUE(row[real] && row[real + 1]) << "blank at " << *row[0] << " Hz";
    return {row[real].value_or(0), row[real + 1].value_or(0)};
}

double RelativeError(Complex got, Complex want) {
    return std::abs(got - want) / std::abs(want);
}

// The chain of masses and springs solved for the velocity of a unit force: v/F, and
// a/F = jw v/F, with no closed form between.
struct ChainCase {
    const char* name;
    BarEnds ends;
    Drive drive;
    double lossFactor;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class MobilityAgainstASpringChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(MobilityAgainstASpringChain, AgreesWithinTheChainsError) {
    const ChainCase& c = GetParam();
    const FiniteBar bar = Bar(c.lossFactor, c.ends);
    const ChainBar chain{kEdge, kSpeed, kLength, c.lossFactor, c.ends == BarEnds::Fixed};
    for (const double cycles : {0.05, 0.3, 0.49, 0.75, 1.1, 1.6, 2.2, 3.0}) {
        const double f = cycles * kSpeed / kLength;
        const Complex velocity =
            1.0 / (c.drive == Drive::Edge ? ChainImpedanceAtEnd(chain, f, 4000)
                                          : ChainImpedanceAtCenter(chain, f, 4000));
        const Complex acceleration = Complex(0, 2 * std::numbers::pi * f) * velocity;
        const ResponseRow mobility = ResponseRowAt(bar, f, Quantity::Mobility);
        const ResponseRow accelerance = ResponseRowAt(bar, f, Quantity::Accelerance);
        EXPECT_LT(RelativeError(At(mobility, c.drive, kUs), velocity), 1e-3)
            << cycles << " wavelengths";
        EXPECT_LT(RelativeError(At(accelerance, c.drive, kUs), acceleration), 1e-3)
            << cycles << " wavelengths";
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothEndsBothDrives, MobilityAgainstASpringChain,
    ::testing::Values(ChainCase{"FreeAtTheEdge", BarEnds::Free, Drive::Edge, 0.05},
                      ChainCase{"FixedAtTheEdge", BarEnds::Fixed, Drive::Edge, 0.05},
                      ChainCase{"FreeAtTheCenter", BarEnds::Free, Drive::Center, 0.05},
                      ChainCase{"FixedAtTheCenter", BarEnds::Fixed, Drive::Center, 0.05},
                      ChainCase{"FreeHighLoss", BarEnds::Free, Drive::Edge, 0.5},
                      ChainCase{"FixedDefaultLoss", BarEnds::Fixed, Drive::Center,
                                kDefaultLossFactor}),
    CaseName());

// Far below its first resonance a free bar moves as one rigid mass m = rho A L, with or
// without loss and wherever it is driven: a/F = 1/m, in each unit, off by about (kL)^2
// / 3.
TEST(Accelerance, OfAFreeBarFarBelowResonanceIsOneOverItsMass) {
    const double massUs = kEdge * kLength / kSpeed;    // lbf sec^2/in
    const double massSi = kEdgeSi * kLength / kSpeed;  // kg: the lengths' units cancel
    for (const double loss : {0.0, 0.01}) {
        const ResponseRow row = ResponseRowAt(
            Bar(loss, BarEnds::Free), 1e-6 * kSpeed / kLength, Quantity::Accelerance);
        for (const Drive drive : {Drive::Center, Drive::Edge}) {
            EXPECT_LT(RelativeError(At(row, drive, kUs), 1 / massUs), 1e-10) << loss;
            EXPECT_LT(RelativeError(At(row, drive, kSi), 1 / massSi), 1e-10) << loss;
            EXPECT_LT(std::abs(*row[First(drive) + 6]), 1e-7) << "phase, deg";
        }
    }
}

// Without loss a resonance is a zero impedance, an infinite mobility: blank, and not
// beyond a double's range; an antiresonance is a zero mobility.
TEST(Mobility, WithoutLossBlankAtAResonanceZeroAtAnAntiresonance) {
    const FiniteBar bar = Bar(0, BarEnds::Free);
    // The edge's first resonance is the center's first antiresonance.
    const double f = Resonance(bar, Drive::Edge, 1);
    ASSERT_EQ(f, Antiresonance(bar, Drive::Center, 1));
    for (const Quantity quantity : {Quantity::Mobility, Quantity::Accelerance}) {
        const ResponseRow row = ResponseRowAt(bar, f, quantity);
        for (std::size_t column = 8; column < 15; ++column) {
            EXPECT_FALSE(row[column]) << column;
        }
        for (std::size_t column = 1; column < 8; ++column) {
            EXPECT_EQ(row[column], 0.0) << column;
        }
        EXPECT_FALSE(HoldsValueBeyondRange(bar, row, quantity));
    }
    const ResponseRow impedance = ResponseRowAt(bar, f);
    EXPECT_EQ(impedance[10], 0.0);
    EXPECT_FALSE(impedance[3]);
}

// A spring far below resonance has a mobility near zero, never blank; a zero there
// would be a fault, not an infinite impedance.
TEST(Mobility, OfASpringFarBelowResonanceIsJwOverItsStiffness) {
    const FiniteBar bar = Bar(0, BarEnds::Fixed);
    const double stiffness = kEdge * kSpeed / kLength;  // EA / L, lbf/in
    const double f = 1e-200;
    const ResponseRow row = ResponseRowAt(bar, f, Quantity::Mobility);
    const Complex want(0, 2 * std::numbers::pi * f / stiffness);
    EXPECT_LT(RelativeError(At(row, Drive::Edge, kUs), want), 1e-12);
    EXPECT_FALSE(HoldsValueBeyondRange(bar, row, Quantity::Mobility));
}

// The SI mobility inverts the SI impedance, not the US mobility converted.
TEST(Mobility, InSiIsTheSiImpedancesReciprocal) {
    const FiniteBar bar = Bar(0.03, BarEnds::Fixed);
    for (const double f : {317.0, 4321.5, 98765.0}) {
        const ResponseRow z = ResponseRowAt(bar, f);
        const ResponseRow y = ResponseRowAt(bar, f, Quantity::Mobility);
        for (const Drive drive : {Drive::Center, Drive::Edge}) {
            const Complex want = 1.0 / At(z, drive, kSi);
            EXPECT_EQ(At(y, drive, kSi).real(), want.real()) << f;
            EXPECT_EQ(At(y, drive, kSi).imag(), want.imag()) << f;
        }
    }
}

// Against the phase of the quantity itself, the same direction on the circle: every
// quarter and the turns between, for each quantity, at a frequency whose jw is large.
TEST(QuantityPhase, IsThePhaseOfTheQuantity) {
    for (int step = -36; step <= 36; ++step) {
        const double angle = step * std::numbers::pi / 36 + 1e-3;
        const Complex z = std::polar(37.5, angle);
        for (const Quantity quantity :
             {Quantity::Impedance, Quantity::Mobility, Quantity::Accelerance}) {
            const double want = PhaseDegrees(*QuantityOf(quantity, z, 1234.5));
            const double got = QuantityPhaseDegrees(quantity, PhaseDegrees(z));
            EXPECT_NEAR(std::remainder(got - want, 360.0), 0, 1e-12)
                << kQuantityNames[static_cast<int>(quantity)] << " at " << angle;
        }
    }
}

struct ColumnCase {
    const char* name;
    const char* impedanceColumn;
    Quantity quantity;
    const char* want;
};

// By its name: gtest would print the bytes, padding and all.
void PrintTo(const ColumnCase& c, std::ostream* out) {
    *out << c.name;
}

class QuantityColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(QuantityColumns, NameTheQuantitysUnit) {
    const ColumnCase& c = GetParam();
    EXPECT_EQ(QuantityColumn(c.impedanceColumn, c.quantity), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    EveryUnit, QuantityColumns,
    ::testing::Values(
        ColumnCase{"ForceUsMobility", "center_real_lbf_sec_in", Quantity::Mobility,
                   "center_real_in_per_lbf_sec"},
        ColumnCase{"ForceSiMobility", "edge_magnitude_n_sec_m", Quantity::Mobility,
                   "edge_magnitude_m_per_n_sec"},
        ColumnCase{"ForceUsAccelerance", "edge_imag_lbf_sec_in", Quantity::Accelerance,
                   "edge_imag_in_per_lbf_sec2"},
        ColumnCase{"ForceSiAccelerance", "center_real_n_sec_m", Quantity::Accelerance,
                   "center_real_m_per_n_sec2"},
        ColumnCase{"MomentUsMobility", "center_moment_real_lbf_in_sec",
                   Quantity::Mobility, "center_moment_real_per_lbf_in_sec"},
        ColumnCase{"MomentSiAccelerance", "edge_moment_magnitude_n_m_sec",
                   Quantity::Accelerance, "edge_moment_magnitude_per_n_m_sec2"},
        ColumnCase{"ImpedanceAsItIs", "center_real_lbf_sec_in", Quantity::Impedance,
                   "center_real_lbf_sec_in"},
        ColumnCase{"PhaseAsItIs", "edge_phase_deg", Quantity::Mobility, "edge_phase_deg"},
        ColumnCase{"FrequencyAsItIs", "frequency_hz", Quantity::Accelerance,
                   "frequency_hz"},
        ColumnCase{"AUnitInsideAName", "lbf_sec_in_count", Quantity::Mobility,
                   "lbf_sec_in_count"}),
    CaseName());

struct DecibelCase {
    const char* name;
    double magnitude, reference;
    std::optional<double> want;
};

class Levels : public ::testing::TestWithParam<DecibelCase> {};

TEST_P(Levels, AreTwentyLogTenOfTheRatio) {
    const DecibelCase& c = GetParam();
    EXPECT_EQ(Decibels(c.magnitude, c.reference), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Levels,
    ::testing::Values(DecibelCase{"TenTimes", 10, 1, 20.0},
                      DecibelCase{"TheReference", 0.25, 0.25, 0.0},
                      DecibelCase{"AThousandth", 1e-3, 1, -60.0},
                      DecibelCase{"AHundredTimesAReference", 5, 0.05, 40.0},
                      DecibelCase{"ZeroHasNone", 0, 1, std::nullopt},
                      DecibelCase{"InfinityHasNone", INFINITY, 1, std::nullopt}),
    CaseName());

struct ReferenceCase {
    const char* name;
    Quantity quantity;
    DecibelReference reference;
    ImpedanceUnit unit;
    double want;
};

// By its name: gtest would print the bytes, padding and all.
void PrintTo(const ReferenceCase& c, std::ostream* out) {
    *out << c.name;
}

class References : public ::testing::TestWithParam<ReferenceCase> {};

// 1 N s/m is 0.2248 lbf / (1 / 0.0254) in/s = 0.00570992 lbf sec/in; a mobility's
// reference the reciprocal.
TEST_P(References, InTheOtherUnitByTheCalculatorsFactors) {
    const ReferenceCase& c = GetParam();
    EXPECT_NEAR(ReferenceIn(c.quantity, c.reference, c.unit), c.want, 1e-15 * c.want);
}

INSTANTIATE_TEST_SUITE_P(
    BothWays, References,
    ::testing::Values(
        ReferenceCase{"SiImpedanceInUs", Quantity::Impedance, DecibelReference::Si,
                      ImpedanceUnit::LbfSecPerIn, 0.00570992},
        ReferenceCase{"SiMobilityInUs", Quantity::Mobility, DecibelReference::Si,
                      ImpedanceUnit::LbfSecPerIn, 175.13380222489985},
        ReferenceCase{"SiAcceleranceInUs", Quantity::Accelerance, DecibelReference::Si,
                      ImpedanceUnit::LbfSecPerIn, 175.13380222489985},
        ReferenceCase{"UsImpedanceInSi", Quantity::Impedance, DecibelReference::Us,
                      ImpedanceUnit::NSecPerM, 175.13380222489985},
        ReferenceCase{"UsMobilityInSi", Quantity::Mobility, DecibelReference::Us,
                      ImpedanceUnit::NSecPerM, 0.00570992},
        ReferenceCase{"SiInSi", Quantity::Accelerance, DecibelReference::Si,
                      ImpedanceUnit::NSecPerM, 1},
        ReferenceCase{"UsInUs", Quantity::Mobility, DecibelReference::Us,
                      ImpedanceUnit::LbfSecPerIn, 1}),
    CaseName());

}  // namespace
