#include "calc/peaks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "calc/torsion.h"
#include "calc/units.h"
#include "tests/calc/beam_elements.h"
#include "tests/calc/beam_supports.h"
#include "tests/calc/spring_chain.h"
#include "tests/calc/torsion_chain.h"
#include "tests/case_name.h"

namespace {

using Complex = std::complex<double>;
using Model = std::function<Complex(double)>;

constexpr double kLength = 40;  // in
constexpr double kEverything = 1e9;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Aluminum, a round bar of 1 in.
BendingBeam Aluminum(double lossFactor) {
    return *BendingBeamOf(1e7, 0.1, *RoundSection(1), lossFactor);
}

// A bar of c = 200 000 in/sec, 40 in long: c / 4L = 1250 Hz.
FiniteBar Bar(BarEnds ends, double lossFactor) {
    return FiniteBar(200000, kLength, lossFactor, ends, 10, 1751.268);
}

std::vector<Peak> OfDrive(const std::vector<Peak>& peaks, PeakDrive drive) {
    std::vector<Peak> of;
    std::copy_if(peaks.begin(), peaks.end(), std::back_inserter(of),
                 [drive](const Peak& p) { return p.drive == drive; });
    return of;
}

// A lossless model's Z is imaginary; its sign turns at each zero and each pole.
bool Above(const Model& z, double f) {
    return z(f).imag() > 0;
}

// The model's zero or pole between lo and hi, by bisection, and whether it is a zero.
struct ModelRoot {
    double hz;
    bool zero;
};
ModelRoot RootBetween(const Model& z, double lo, double hi) {
    const bool low = Above(z, lo);
    EXPECT_NE(low, Above(z, hi)) << "no root of the model in " << lo << " to " << hi;
    for (int step = 0; step < 60; ++step) {
        const double mid = 0.5 * (lo + hi);
        (Above(z, mid) == low ? lo : hi) = mid;
    }
    const double hz = 0.5 * (lo + hi);
    return {hz, std::abs(z(hz * (1 + 1e-7))) < std::abs(z(hz * (1 + 1e-4)))};
}

// The worst relative distance of a drive's first peaks from the model's roots
// (Richardson's extrapolation of two meshes, error falling as h^order), each
// searched between the midpoints to its neighbours, and each of the model's kind.
// A numerical model for a root near a frequency, on a mesh or twice as fine.
using Meshes = std::function<Model(double hz, bool fine)>;

double WorstAgainst(const std::vector<Peak>& peaks, std::size_t count,
                    const Meshes& model, int order) {
    EXPECT_GT(peaks.size(), count);
    double worst = 0;
    const double gain = std::pow(2.0, order);
    for (std::size_t i = 0; i < count && i + 1 < peaks.size(); ++i) {
        const double before = i == 0 ? 0.0 : peaks[i - 1].rootHz;
        const double lo = 0.5 * (before + peaks[i].rootHz);
        const double hi = 0.5 * (peaks[i].rootHz + peaks[i + 1].rootHz);
        const ModelRoot a = RootBetween(model(peaks[i].rootHz, false), lo, hi);
        const ModelRoot b = RootBetween(model(peaks[i].rootHz, true), lo, hi);
        const double model = (gain * b.hz - a.hz) / (gain - 1);
        worst = std::max(worst, std::abs(peaks[i].rootHz - model) / model);
        EXPECT_EQ(b.zero, peaks[i].kind == PeakKind::Resonance) << "peak " << i + 1;
    }
    return worst;
}

struct BeamCase {
    const char* name;
    BeamEnds ends;
    PeakDrive drive;
};

Model HermiteModel(const BendingBeam& beam, const BeamCase& c, int elements) {
    const Support far = SupportOf(c.ends);
    const bool center = c.drive == PeakDrive::Center;
    const HermiteBeam model{beam.massPerLength,           beam.rigidity, kLength,
                            center ? far : Support::Free, far,           elements};
    return [model, center](double f) {
        return HermiteForceImpedance(model, f, center ? model.elements / 2 : 0);
    };
}

// About 60 elements to a wavelength at the root, and at least 16: more at a low
// frequency would only lose digits to the near-singular stiffness of the beam.
Meshes HermiteMeshes(const BendingBeam& beam, const BeamCase& c) {
    return [beam, c](double hz, bool fine) {
        const double kl = kLength * std::sqrt(2 * std::numbers::pi * hz) *
                          std::sqrt(std::sqrt(beam.massPerLength / beam.rigidity));
        const int elements =
            2 *
            std::max(8, static_cast<int>(std::ceil(kl / (2 * std::numbers::pi) * 30)));
        return HermiteModel(beam, c, fine ? 2 * elements : elements);
    };
}

class BeamPeaksAgainstHermiteElements : public ::testing::TestWithParam<BeamCase> {};

// The first eight peaks of each drive (k L to about 30) on 200 and 400 elements:
// the extrapolated roots sit within 1e-9 of the equations' (relative; 2.5e-10 at
// worst, the elements' own limit), each of its kind, none missed between them.
TEST_P(BeamPeaksAgainstHermiteElements, AreTheElementsRoots) {
    const BeamCase& c = GetParam();
    const BendingBeam beam = Aluminum(0);
    const std::vector<Peak> peaks =
        OfDrive(BeamPeaks(beam, kLength, c.ends, 1, kEverything, 40), c.drive);
    const double worst = WorstAgainst(peaks, 8, HermiteMeshes(beam, c), 4);
    EXPECT_LT(worst, 1e-9);
    RecordProperty("worst", ::testing::PrintToString(worst));
}

INSTANTIATE_TEST_SUITE_P(
    EachEndAndDrive, BeamPeaksAgainstHermiteElements,
    ::testing::Values(BeamCase{"center_free", BeamEnds::Free, PeakDrive::Center},
                      BeamCase{"center_pinned", BeamEnds::Pinned, PeakDrive::Center},
                      BeamCase{"center_clamped", BeamEnds::Clamped, PeakDrive::Center},
                      BeamCase{"edge_free", BeamEnds::Free, PeakDrive::Edge},
                      BeamCase{"edge_pinned", BeamEnds::Pinned, PeakDrive::Edge},
                      BeamCase{"edge_clamped", BeamEnds::Clamped, PeakDrive::Edge}),
    CaseName());

struct BarCase {
    const char* name;
    BarEnds ends;
    PeakDrive drive;
};

// k h about 0.01 at the root: finer would only lose digits to springs stiff beside
// the masses, coarser leave more than h^2 to the extrapolation.
int SegmentsFor(double kl, bool fine) {
    const int segments = 2 * std::max(200, static_cast<int>(std::ceil(kl / 0.02)));
    return fine ? 2 * segments : segments;
}

Meshes ChainMeshes(const FiniteBar& bar, PeakDrive drive) {
    const ChainBar chain{bar.edgeImpedance[0], bar.speed, bar.length, 0,
                         bar.ends == BarEnds::Fixed};
    return [chain, drive](double hz, bool fine) -> Model {
        const int segments =
            SegmentsFor(2 * std::numbers::pi * hz * chain.length / chain.speed, fine);
        return [chain, drive, segments](double f) {
            return drive == PeakDrive::Center ? ChainImpedanceAtCenter(chain, f, segments)
                                              : ChainImpedanceAtEnd(chain, f, segments);
        };
    };
}

class BarPeaksAgainstASpringChain : public ::testing::TestWithParam<BarCase> {};

// The first eight peaks of each drive on two chains, extrapolated (the
// chain's error falls as h^2): within 1e-8, each of its kind. The resonances agree
// to 1e-11; the antiresonances to a few 1e-9, the extrapolation's own limit there
// (the two chains' errors are 4.1, not 4, to one).
TEST_P(BarPeaksAgainstASpringChain, AreTheChainsRoots) {
    const BarCase& c = GetParam();
    const FiniteBar bar = Bar(c.ends, 0);
    const std::vector<Peak> peaks = OfDrive(BarPeaks(bar, 1, kEverything, 40), c.drive);
    const double worst = WorstAgainst(peaks, 8, ChainMeshes(bar, c.drive), 2);
    EXPECT_LT(worst, 1e-8);
    RecordProperty("worst", ::testing::PrintToString(worst));
}

INSTANTIATE_TEST_SUITE_P(
    EachEndAndDrive, BarPeaksAgainstASpringChain,
    ::testing::Values(BarCase{"center_free", BarEnds::Free, PeakDrive::Center},
                      BarCase{"center_fixed", BarEnds::Fixed, PeakDrive::Center},
                      BarCase{"edge_free", BarEnds::Free, PeakDrive::Edge},
                      BarCase{"edge_fixed", BarEnds::Fixed, PeakDrive::Edge}),
    CaseName());

// A steel shaft of square section (J_T apart from I_p) with fixed ends, its peaks
// those of the chain of discs built from G, J_T, rho and I_p alone.
TEST(ShaftPeaks, AreTheDiscChainsRoots) {
    const Shaft steel{{0.1406, 1.0 / 6.0}, 11627906.976744186, 0.285, 0};
    const FiniteBar shaft = FiniteShaft(steel, kLength, BarEnds::Fixed);
    const ChainShaft chain{steel.shearModulus,
                           steel.section.torsionConstant,
                           steel.section.polarMoment,
                           steel.density * kLbfSec2PerLbmIn,
                           kLength,
                           0,
                           true};
    for (const PeakDrive drive : {PeakDrive::Center, PeakDrive::Edge}) {
        const Meshes discs = [chain, drive, &shaft](double hz, bool fine) -> Model {
            const int segments =
                SegmentsFor(2 * std::numbers::pi * hz * kLength / shaft.speed, fine);
            return [chain, drive, segments](double f) {
                return drive == PeakDrive::Center
                           ? ChainMomentImpedanceAtCenter(chain, f, segments)
                           : ChainMomentImpedanceAtEdge(chain, f, segments);
            };
        };
        const std::vector<Peak> peaks =
            OfDrive(BarPeaks(shaft, 1, kEverything, 40), drive);
        EXPECT_LT(WorstAgainst(peaks, 8, discs, 2), 1e-8);
    }
}

// |Z| of one drive with loss, lbf sec/in.
using Magnitude = std::function<double(double)>;

// The dense curve around each peak: 4001 points over +-2 half widths, or +-2 % where
// the peak is broader (the neighbours' slopes come nearer than that). The peak's
// magnitude is the curve's at its frequency, to rounding (a beam's comes from its unit
// beam, scaled). None goes
// beyond the peak's |Z| (to 1e-13), the curve's own extreme is within 1e-5 of it and
// lies within a point of its frequency; with loss 0.01, 1e-9 to either side already
// leaves the extremum (so it is placed to better than 1e-9).
void ExpectExtremaOfTheCurve(const std::vector<Peak>& peaks, double loss,
                             const std::function<Magnitude(PeakDrive)>& curve) {
    for (const Peak& p : peaks) {
        const Magnitude z = curve(p.drive);
        const double sign = p.kind == PeakKind::Resonance ? 1 : -1;
        ASSERT_TRUE(p.extremum);
        EXPECT_NEAR(z(p.frequencyHz), p.magnitude, 1e-14 * p.magnitude);
        double best = kInfinity, at = 0;
        const double step = std::min(loss, 0.02) * p.frequencyHz / 2000;
        for (int i = -2000; i <= 2000; ++i) {
            const double f = p.frequencyHz + i * step;
            const double v = sign * z(f);
            EXPECT_GE(v, sign * p.magnitude - 1e-13 * p.magnitude) << p.frequencyHz;
            if (v < best) {
                best = v, at = f;
            }
        }
        EXPECT_NEAR(sign * best, p.magnitude, 1e-5 * p.magnitude);
        EXPECT_LE(std::abs(at - p.frequencyHz), step);
        if (loss <= 0.01) {
            for (const double side : {-1e-9, 1e-9}) {
                EXPECT_GT(sign * z(p.frequencyHz * (1 + side)), sign * p.magnitude);
            }
        }
    }
}

class PeaksWithLoss : public ::testing::TestWithParam<double> {};

TEST_P(PeaksWithLoss, AreTheBeamsExtrema) {
    const double loss = GetParam();
    const BendingBeam beam = Aluminum(loss);
    for (const BeamEnds ends : {BeamEnds::Free, BeamEnds::Pinned, BeamEnds::Clamped}) {
        const std::vector<Peak> peaks = BeamPeaks(beam, kLength, ends, 1, 3000, 100);
        ASSERT_GE(peaks.size(), 12u);
        ExpectExtremaOfTheCurve(peaks, loss, [&](PeakDrive drive) -> Magnitude {
            return [&, drive](double f) {
                const BeamDrive d =
                    drive == PeakDrive::Center ? BeamDrive::Center : BeamDrive::Edge;
                return std::abs(*FiniteBeamForceImpedance(beam, kLength, ends, d, f));
            };
        });
    }
}

TEST_P(PeaksWithLoss, AreTheBarsExtrema) {
    const double loss = GetParam();
    for (const BarEnds ends : {BarEnds::Free, BarEnds::Fixed}) {
        const FiniteBar bar = Bar(ends, loss);
        const std::vector<Peak> peaks = BarPeaks(bar, 1, 20000, 100);
        ASSERT_GE(peaks.size(), 20u);
        ExpectExtremaOfTheCurve(peaks, loss, [&](PeakDrive drive) -> Magnitude {
            return [&, drive](double f) {
                const Drive d = drive == PeakDrive::Center ? Drive::Center : Drive::Edge;
                return std::abs(
                    *Impedance(bar, FactorsAt(bar, f), d, ImpedanceUnit::LbfSecPerIn));
            };
        });
    }
}

INSTANTIATE_TEST_SUITE_P(SmallAndLarge, PeaksWithLoss, ::testing::Values(0.01, 0.2));

// Free ends: the edge's resonances 10 000 to 10 100 at (n + 1/2) pi, with 100
// antiresonances between them, and the center's 50 of each kind, each the root of
// its kind and index, in order of frequency. The center's resonances are the
// symmetric modes, which the edge has too: each meets an edge resonance to the last
// digit, and comes first.
TEST(BeamPeaks, ListsEveryPeakOfARangeFarUp) {
    const BendingBeam beam = Aluminum(0);
    const auto root = [&](PeakDrive drive, PeakKind kind, std::int64_t n) {
        return BeamRootHz(beam, kLength, BeamEnds::Free, drive, kind, n);
    };
    const double from = root(PeakDrive::Edge, PeakKind::Resonance, 10000);
    const double to = root(PeakDrive::Edge, PeakKind::Resonance, 10100);
    const std::vector<Peak> peaks =
        BeamPeaks(beam, kLength, BeamEnds::Free, from, to, 1000);
    ASSERT_EQ(peaks.size(), 301u);
    int count[2][2] = {};
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        const Peak& p = peaks[i];
        if (i > 0) {
            const Peak& before = peaks[i - 1];
            EXPECT_LE(before.frequencyHz, p.frequencyHz);
            if (before.frequencyHz == p.frequencyHz) {
                EXPECT_EQ(before.drive, PeakDrive::Center);
            }
        }
        int& seen = count[static_cast<int>(p.drive)][static_cast<int>(p.kind)];
        const std::int64_t first = p.drive == PeakDrive::Edge ? 10000 : 5001;
        const std::int64_t n =
            first + seen +
            (p.drive == PeakDrive::Edge && p.kind == PeakKind::Antiresonance);
        EXPECT_EQ(p.frequencyHz, root(p.drive, p.kind, n)) << i;
        EXPECT_EQ(p.magnitude, p.kind == PeakKind::Resonance ? 0 : kInfinity);
        ++seen;
    }
    EXPECT_EQ(count[1][0], 101);
    EXPECT_EQ(count[1][1], 100);
    EXPECT_EQ(count[0][0], 50);
    EXPECT_EQ(count[0][1], 50);
    // The lowest ten of them when only ten are asked for.
    const std::vector<Peak> ten = BeamPeaks(beam, kLength, BeamEnds::Free, from, to, 10);
    ASSERT_EQ(ten.size(), 10u);
    for (std::size_t i = 0; i < ten.size(); ++i) {
        EXPECT_EQ(ten[i].frequencyHz, peaks[i].frequencyHz);
    }
}

// From the billionth root: only what lies in the range is looked at (a search from
// the first root would not end within the test's time).
TEST(BeamPeaks, StartsAtTheRootOfTheRangeWithLoss) {
    const BendingBeam beam = Aluminum(0.01);
    const double from = BeamRootHz(beam, kLength, BeamEnds::Free, PeakDrive::Edge,
                                   PeakKind::Resonance, 1000000000);
    const double to = BeamRootHz(beam, kLength, BeamEnds::Free, PeakDrive::Edge,
                                 PeakKind::Resonance, 1000000002);
    const std::vector<Peak> peaks =
        BeamPeaks(Aluminum(0), kLength, BeamEnds::Free, from, to, 100);
    EXPECT_EQ(peaks.size(), 7u);
    EXPECT_EQ(BeamPeaks(beam, kLength, BeamEnds::Free, from, to, 100).size(), 6u);
}

struct ListedPeak {
    double hz;
    PeakDrive drive;
    PeakKind kind;
};

// c / 4L = 1250 Hz: the edge's peaks are its multiples, the center's the even ones;
// where two meet the center comes first.
TEST(BarPeaks, AreTheMultiplesOfAQuarterWave) {
    constexpr PeakDrive kC = PeakDrive::Center, kE = PeakDrive::Edge;
    constexpr PeakKind kR = PeakKind::Resonance, kA = PeakKind::Antiresonance;
    const struct {
        BarEnds ends;
        std::vector<ListedPeak> want;
    } rows[] = {{BarEnds::Free,
                 {{1250, kE, kA},
                  {2500, kC, kA},
                  {2500, kE, kR},
                  {3750, kE, kA},
                  {5000, kC, kR},
                  {5000, kE, kR}}},
                {BarEnds::Fixed,
                 {{1250, kE, kR},
                  {2500, kC, kR},
                  {2500, kE, kA},
                  {3750, kE, kR},
                  {5000, kC, kA},
                  {5000, kE, kA}}}};
    for (const auto& row : rows) {
        const std::vector<Peak> peaks = BarPeaks(Bar(row.ends, 0), 1000, 6000, 100);
        ASSERT_EQ(peaks.size(), row.want.size());
        for (std::size_t i = 0; i < peaks.size(); ++i) {
            EXPECT_EQ(peaks[i].frequencyHz, row.want[i].hz) << i;
            EXPECT_EQ(peaks[i].rootHz, row.want[i].hz) << i;
            EXPECT_EQ(peaks[i].drive, row.want[i].drive) << i;
            EXPECT_EQ(peaks[i].kind, row.want[i].kind) << i;
        }
    }
}

TEST(BarPeaks, ListNothingOutsideARange) {
    const FiniteBar bar = Bar(BarEnds::Free, 0.01);
    EXPECT_TRUE(BarPeaks(bar, 6000, 1000, 100).empty());  // reversed
    EXPECT_TRUE(BarPeaks(bar, 1000, 6000, 0).empty());    // none asked for
    EXPECT_TRUE(BarPeaks(bar, 1300, 2400, 100).empty());  // between two peaks
    EXPECT_EQ(BarPeaks(bar, 0, 1300, 100).size(), 1u);    // from zero
    EXPECT_EQ(BarRootHz(bar, PeakDrive::Edge, PeakKind::Resonance, 3000000000), 7.5e12);
}

TEST(PeakNames, AreTheProgramsWords) {
    EXPECT_EQ(PeakDriveName(PeakDrive::Center), "center");
    EXPECT_EQ(PeakDriveName(PeakDrive::Edge), "edge");
    EXPECT_EQ(PeakKindName(PeakKind::Resonance), "resonance");
    EXPECT_EQ(PeakKindName(PeakKind::Antiresonance), "antiresonance");
}

}  // namespace

// A bar so short that c / L overflows has every peak past a double's range: none in
// any range, and the search ends (it once ran on with NaN bounds).
TEST(BarPeaks, OfABarTooShortForItsSpeedAreNone) {
    for (const double loss : {0.0, 2.4e-319, 0.01}) {
        const FiniteBar bar(196458.0802153192, 3.2e-318, loss, BarEnds::Free, 50.9,
                            8913.6);
        EXPECT_TRUE(BarPeaks(bar, 1.1e-317, 1.9e-310, 100).empty()) << loss;
        EXPECT_TRUE(BarPeaks(bar, 1, 1e9, 100).empty()) << loss;
    }
}
