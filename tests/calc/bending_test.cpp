#include "calc/bending.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "calc/wave_rows.h"
#include "tests/calc/beam_elements.h"
#include "tests/calc/beam_supports.h"
#include "tests/case_name.h"

namespace {

using Complex = std::complex<double>;

constexpr double kLength = 40;  // in

// Aluminum, a round bar of 1 in.
BendingBeam Aluminum(double lossFactor) {
    return *BendingBeamOf(1e7, 0.1, *RoundSection(1), lossFactor);
}

// The frequency at which the lossless k l is `kl`.
double FrequencyAt(const BendingBeam& beam, double kl, double l) {
    return (kl / l) * (kl / l) * std::sqrt(beam.rigidity / beam.massPerLength) /
           (2 * std::numbers::pi);
}

double RelativeError(Complex got, Complex want) {
    return std::abs(got - want) / std::abs(want);
}

Complex Finite(const BendingBeam& beam, BeamEnds ends, BeamDrive drive, double f,
               double length = kLength) {
    const auto z = FiniteBeamForceImpedance(beam, length, ends, drive, f);
    EXPECT_TRUE(z) << "blank at " << f << " Hz";
    return z.value_or(Complex());
}

// The beam as Hermite elements: the drive at the center node, or at the free left
// end with the far end as the beam's ends.
Complex Elements(const BendingBeam& beam, BeamEnds ends, BeamDrive drive, double f,
                 int elements) {
    const Support far = SupportOf(ends);
    const HermiteBeam model{beam.massPerLength,
                            beam.rigidity * Complex(1, beam.lossFactor),
                            kLength,
                            drive == BeamDrive::Center ? far : Support::Free,
                            far,
                            elements};
    return HermiteForceImpedance(model, f, drive == BeamDrive::Center ? elements / 2 : 0);
}

// Enough elements for 120 to a wavelength, and at least 16: more at a low frequency
// would only lose digits to the near-singular stiffness of a beam free to move.
int ElementsFor(double kl) {
    return 2 * std::max(8, static_cast<int>(std::ceil(kl / (2 * std::numbers::pi) * 60)));
}

struct FiniteCase {
    const char* name;
    BeamEnds ends;
    BeamDrive drive;
    double lossFactor;
};

void PrintTo(const FiniteCase& c, std::ostream* os) {
    *os << c.name;
}

class FiniteBeamAgainstHermiteElements : public ::testing::TestWithParam<FiniteCase> {};

// 400 points of k L from 0.3 to 30, through the first eight or so resonances and
// antiresonances of each case. The elements' resonances sit within about 3e-9 of the
// beam's (relative), and away from them the two agree to 1e-6: with loss 0.01 each
// peak is 1e-2 wide, so 3e-6 holds everywhere; without loss the points nearest a
// resonance lie 6e-5 from it, where that shift alone makes 4e-5, so 1e-4.
TEST_P(FiniteBeamAgainstHermiteElements, AgreesThroughItsResonances) {
    const FiniteCase& c = GetParam();
    const BendingBeam beam = Aluminum(c.lossFactor);
    double worst = 0;
    for (int i = 0; i < 400; ++i) {
        const double kl = 0.3 * std::pow(100.0, i / 399.0);
        const double f = FrequencyAt(beam, kl, kLength);
        const Complex want = Elements(beam, c.ends, c.drive, f, ElementsFor(kl));
        const double error = RelativeError(Finite(beam, c.ends, c.drive, f), want);
        worst = std::max(worst, error);
        EXPECT_LT(error, c.lossFactor > 0 ? 3e-6 : 1e-4) << "k L " << kl;
    }
    RecordProperty("worst", std::to_string(worst));
}

INSTANTIATE_TEST_SUITE_P(
    EachEndAndDrive, FiniteBeamAgainstHermiteElements,
    ::testing::Values(
        FiniteCase{"center free-free lossless", BeamEnds::Free, BeamDrive::Center, 0},
        FiniteCase{"center pinned-pinned lossless", BeamEnds::Pinned, BeamDrive::Center,
                   0},
        FiniteCase{"center clamped-clamped lossless", BeamEnds::Clamped,
                   BeamDrive::Center, 0},
        FiniteCase{"edge free-free lossless", BeamEnds::Free, BeamDrive::Edge, 0},
        FiniteCase{"edge free-pinned lossless", BeamEnds::Pinned, BeamDrive::Edge, 0},
        FiniteCase{"edge free-clamped lossless", BeamEnds::Clamped, BeamDrive::Edge, 0},
        FiniteCase{"center free-free loss 0.01", BeamEnds::Free, BeamDrive::Center, 0.01},
        FiniteCase{"center pinned-pinned loss 0.01", BeamEnds::Pinned, BeamDrive::Center,
                   0.01},
        FiniteCase{"center clamped-clamped loss 0.01", BeamEnds::Clamped,
                   BeamDrive::Center, 0.01},
        FiniteCase{"edge free-free loss 0.01", BeamEnds::Free, BeamDrive::Edge, 0.01},
        FiniteCase{"edge free-pinned loss 0.01", BeamEnds::Pinned, BeamDrive::Edge, 0.01},
        FiniteCase{"edge free-clamped loss 0.01", BeamEnds::Clamped, BeamDrive::Edge,
                   0.01}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

// A beam long and lossy enough that its far ends send nothing back: loss 0.2, each
// side 12 / -Im k long (e^{-24} returns), 80 elements a wavelength.
HermiteBeam LongLossyBeam(const BendingBeam& beam, double f, bool center) {
    const Complex k = BendingWavenumber(beam, f);
    const double side = 12 / -k.imag();
    const int perSide =
        static_cast<int>(std::ceil(side * k.real() / (2 * std::numbers::pi) * 80));
    return {beam.massPerLength,
            beam.rigidity * Complex(1, beam.lossFactor),
            center ? 2 * side : side,
            Support::Free,
            Support::Free,
            center ? 2 * perSide : perSide};
}

struct InfiniteCase {
    const char* name;
    bool center, moment;
    Complex (*formula)(const BendingBeam&, double);
};

void PrintTo(const InfiniteCase& c, std::ostream* os) {
    *os << c.name;
}

class InfiniteBeamAgainstALongLossyBeam : public ::testing::TestWithParam<InfiniteCase> {
};

// The elements' error at 80 a wavelength is below 1e-7; each sign of the closed forms
// (a force's 1 + j, a moment's 1 - j) is the model's.
TEST_P(InfiniteBeamAgainstALongLossyBeam, AgreesWithTheElements) {
    const InfiniteCase& c = GetParam();
    const BendingBeam beam = Aluminum(0.2);
    double worst = 0;
    for (const double f : {50.0, 700.0, 9000.0}) {
        const HermiteBeam model = LongLossyBeam(beam, f, c.center);
        const int node = c.center ? model.elements / 2 : 0;
        const Complex want = c.moment ? HermiteMomentImpedance(model, f, node)
                                      : HermiteForceImpedance(model, f, node);
        const double error = RelativeError(c.formula(beam, f), want);
        worst = std::max(worst, error);
        EXPECT_LT(error, 1e-6) << f << " Hz";
    }
}

INSTANTIATE_TEST_SUITE_P(
    ForceAndMoment, InfiniteBeamAgainstALongLossyBeam,
    ::testing::Values(
        InfiniteCase{"InfiniteForce", true, false, InfiniteBeamForceImpedance},
        InfiniteCase{"FreeEndForce", false, false, FreeEndForceImpedance},
        InfiniteCase{"InfiniteMoment", true, true, InfiniteBeamMomentImpedance},
        InfiniteCase{"FreeEndMoment", false, true, FreeEndMomentImpedance}),
    CaseName());

// With m' = 1, B = 1 and L = 1 at k L = 1e-2 the next terms are (k L)^4 = 1e-8 of
// the first: the beam is a mass (Z = jw M) or a spring (Z = K / (jw)).
struct LowFrequencyCase {
    const char* name;
    BeamEnds ends;
    BeamDrive drive;
    bool spring;
    double value;  // M / (m' L) or K / (B / L^3)
};

// By its name: gtest would print the bytes, padding and all.
void PrintTo(const LowFrequencyCase& c, std::ostream* out) {
    *out << c.name;
}

class BeamLowFrequencyLimit : public ::testing::TestWithParam<LowFrequencyCase> {};

TEST_P(BeamLowFrequencyLimit, IsAMassOrASpring) {
    const LowFrequencyCase& c = GetParam();
    const BendingBeam unit{1, 1, 0};
    const double f = FrequencyAt(unit, 1e-2, 1), jw = 2 * std::numbers::pi * f;
    const Complex z = Finite(unit, c.ends, c.drive, f, 1);
    const Complex value = c.spring ? z * Complex(0, jw) : z / Complex(0, jw);
    EXPECT_NEAR(value.real(), c.value, 1e-7 * c.value);
    EXPECT_EQ(value.imag(), 0);
}

// Far below k L = 1e-100 a power of k L alone underflows (at 1e-320 Hz, a frequency
// of 11 bits, k L is 8e-153 here); m' and B are chosen so that the mass and the
// spring are normal doubles at both frequencies.
TEST_P(BeamLowFrequencyLimit, StaysSoDownToTheSmallestFrequencies) {
    const LowFrequencyCase& c = GetParam();
    const BendingBeam beam{1e15, 1e-15, 0};
    for (const double f : {1e-300, 1e-320}) {
        const double jw = 2 * std::numbers::pi * f;
        const Complex z = Finite(beam, c.ends, c.drive, f, 1);
        const Complex value = c.spring ? z * Complex(0, jw) / beam.rigidity
                                       : z / Complex(0, jw) / beam.massPerLength;
        EXPECT_NEAR(value.real(), c.value, 1e-14 * c.value) << f << " Hz";
        EXPECT_EQ(value.imag(), 0) << f << " Hz";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BeamLowFrequencyLimit,
    ::testing::Values(LowFrequencyCase{"CenterFreeFreeIsTheWholeMass", BeamEnds::Free,
                                       BeamDrive::Center, false, 1},
                      LowFrequencyCase{"EdgeFreeFreeIsAQuarterOfTheMass", BeamEnds::Free,
                                       BeamDrive::Edge, false, 0.25},
                      LowFrequencyCase{"EdgeFarPinnedIsAThirdOfTheMass", BeamEnds::Pinned,
                                       BeamDrive::Edge, false, 1.0 / 3},
                      LowFrequencyCase{"CantileverTipIs3EIOverL3", BeamEnds::Clamped,
                                       BeamDrive::Edge, true, 3},
                      LowFrequencyCase{"CenterPinnedPinnedIs48EIOverL3", BeamEnds::Pinned,
                                       BeamDrive::Center, true, 48},
                      LowFrequencyCase{"CenterClampedClampedIs192EIOverL3",
                                       BeamEnds::Clamped, BeamDrive::Center, true, 192}),
    CaseName());

// A sweep's beam, worked out once, gives every bit the one-frequency form gives, on
// both sides of the series' radius, with and without loss.
TEST(FiniteBeam, WorkedOutOnceGivesTheSameNumbers) {
    for (const double loss : {0.0, 0.01, 1.0}) {
        const BendingBeam beam = Aluminum(loss);
        for (const BeamEnds ends :
             {BeamEnds::Free, BeamEnds::Pinned, BeamEnds::Clamped}) {
            const FiniteBeam once = FiniteBeamOf(beam, kLength, ends);
            for (const BeamDrive drive : {BeamDrive::Center, BeamDrive::Edge}) {
                for (const double f : {1e-320, 1e-3, 0.7, 3.0, 91.0, 2e4, 1e9}) {
                    EXPECT_EQ(FiniteBeamForceImpedance(once, drive, f),
                              FiniteBeamForceImpedance(beam, kLength, ends, drive, f))
                        << f << " Hz";
                }
            }
        }
    }
}

// A finite beam's row of a sweep, its powers worked out once for the member, is the
// Hermite elements' beam at each drive, through its resonances, for each of its ends.
TEST(FiniteBeamRow, IsTheElementsBeamAtBothDrives) {
    const BendingBeam beam = Aluminum(0.01);
    for (const BeamEnds ends : {BeamEnds::Free, BeamEnds::Pinned, BeamEnds::Clamped}) {
        const BendingMember member(beam, std::nullopt, kLength, ends);
        const std::vector<std::string_view> columns = WaveColumns(member);
        const auto at = [&columns](std::string_view name) {
            return std::size_t(std::ranges::find(columns, name) - columns.begin());
        };
        std::vector<std::optional<double>> row;
        for (const double kl : {0.5, 3.0, 4.73, 12.0, 30.0}) {
            const double f = FrequencyAt(beam, kl, kLength);
            ASSERT_FALSE(WaveRowAt(member, f, row));
            for (const auto& [drive, real, imag] :
                 {std::tuple{BeamDrive::Center, "center_real_lbf_sec_in",
                             "center_imag_lbf_sec_in"},
                  std::tuple{BeamDrive::Edge, "edge_real_lbf_sec_in",
                             "edge_imag_lbf_sec_in"}}) {
                const Complex want = Elements(beam, ends, drive, f, ElementsFor(kl));
                const Complex got(row[at(real)].value(), row[at(imag)].value());
                EXPECT_LT(RelativeError(got, want), 3e-6) << real << " at k L " << kl;
            }
        }
    }
}

// At k L = 1e5 with loss nothing overflows, and the finite beam is the infinite one
// to the last digits; without loss at k L = 1e7 it is still a finite number.
TEST(FiniteBeam, LongBeamsNeitherOverflowNorLoseTheInfiniteValue) {
    const BendingBeam lossy = Aluminum(0.1), lossless = Aluminum(0);
    const double f = FrequencyAt(lossy, 1e5, kLength);
    for (const BeamEnds ends : {BeamEnds::Free, BeamEnds::Pinned, BeamEnds::Clamped}) {
        EXPECT_LT(RelativeError(Finite(lossy, ends, BeamDrive::Center, f),
                                InfiniteBeamForceImpedance(lossy, f)),
                  1e-14);
        EXPECT_LT(RelativeError(Finite(lossy, ends, BeamDrive::Edge, f),
                                FreeEndForceImpedance(lossy, f)),
                  1e-14);
        const double high = FrequencyAt(lossless, 1e7 + 0.3, kLength);
        EXPECT_TRUE(
            FiniteBeamForceImpedance(lossless, kLength, ends, BeamDrive::Edge, high));
    }
}

// The safe frequency from the decay of the wave that comes back; above it a dense
// sweep of each case stays within 10 %, and in the octave below it every case leaves
// that band (the bound is tight).
struct SafeCase {
    double lossFactor;
    BeamDrive drive;
};

// By its fields: gtest would print the bytes, padding and all.
void PrintTo(const SafeCase& c, std::ostream* out) {
    *out << "eta " << c.lossFactor
         << (c.drive == BeamDrive::Center ? " center" : " edge");
}

class SafeAbove : public ::testing::TestWithParam<SafeCase> {};

TEST_P(SafeAbove, TheFiniteBeamStaysWithinTenPercentAboveIt) {
    const SafeCase& c = GetParam();
    const BendingBeam beam = Aluminum(c.lossFactor);
    const double safe = *SafeAboveHz(beam, kLength, c.drive);
    for (const BeamEnds ends : {BeamEnds::Free, BeamEnds::Pinned, BeamEnds::Clamped}) {
        double above = 0, below = 0;
        for (int i = -20000; i <= 60000; ++i) {
            const double f = safe * std::pow(2.0, i / 20000.0);
            const Complex infinite = c.drive == BeamDrive::Center
                                         ? InfiniteBeamForceImpedance(beam, f)
                                         : FreeEndForceImpedance(beam, f);
            const double departure = std::abs(
                std::abs(Finite(beam, ends, c.drive, f)) / std::abs(infinite) - 1);
            (i >= 0 ? above : below) = std::max(i >= 0 ? above : below, departure);
        }
        EXPECT_LE(above, 0.1 * (1 + 1e-6));
        EXPECT_GT(below, 0.1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LossAndDrive, SafeAbove,
    ::testing::Values(SafeCase{0.01, BeamDrive::Center}, SafeCase{0.01, BeamDrive::Edge},
                      SafeCase{0.1, BeamDrive::Center}, SafeCase{0.1, BeamDrive::Edge},
                      SafeCase{1, BeamDrive::Center}, SafeCase{1, BeamDrive::Edge}));

TEST(SafeAbove, IsNothingWithoutLoss) {
    EXPECT_FALSE(SafeAboveHz(Aluminum(0), kLength, BeamDrive::Edge));
}

// At the center the wave travels half the length to an end and back: k twice as
// large, so four times the frequency.
TEST(SafeAbove, TheCenterNeedsFourTimesTheEdgesFrequency) {
    const BendingBeam beam = Aluminum(0.05);
    EXPECT_DOUBLE_EQ(*SafeAboveHz(beam, kLength, BeamDrive::Center),
                     4 * *SafeAboveHz(beam, kLength, BeamDrive::Edge));
}

TEST(BendingWave, SpeedGrowsAsTheRootOfFrequency) {
    const BendingBeam beam = Aluminum(0);
    const BendingWave low = BendingWaveAt(beam, 100), high = BendingWaveAt(beam, 400);
    EXPECT_DOUBLE_EQ(high.phaseSpeed, 2 * low.phaseSpeed);
    EXPECT_DOUBLE_EQ(low.groupSpeed, 2 * low.phaseSpeed);
    EXPECT_DOUBLE_EQ(low.wavelength * 100, low.phaseSpeed);
}

// The factors as the calculator makes them: 1 / 0.2248 / 0.0254 and 0.0254 / 0.2248.
TEST(ImpedanceUnits, AreTheCalculatorsFactors) {
    EXPECT_EQ(ForceImpedanceSi(Complex(1, 0)).real(), 175.13380222489982);
    EXPECT_EQ(MomentImpedanceSi(Complex(1, 0)).real(), 0.11298932384341637);
}

TEST(BendingBeamOf, RefusesWhatCannotBeUsed) {
    const Section round = *RoundSection(1);
    EXPECT_FALSE(BendingBeamOf(0, 0.1, round, 0));
    EXPECT_FALSE(BendingBeamOf(1e7, -1, round, 0));
    EXPECT_FALSE(BendingBeamOf(1e7, 0.1, round, 1.5));
    EXPECT_FALSE(BendingBeamOf(std::nan(""), 0.1, round, 0));
    // m' = 0.1 / 386 lbf sec^2/in^4 times pi / 4 in^2.
    EXPECT_DOUBLE_EQ(BendingBeamOf(1e7, 0.1, round, 0)->massPerLength,
                     2.0347102678690374e-4);
}

}  // namespace
