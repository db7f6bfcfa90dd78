#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "calc/bending.h"
#include "calc/finite_bar.h"

// Every resonance and antiresonance of a finite member's two drives in a range of
// frequency, each computed from the model's roots, never from a sampled curve. A
// resonance is where the lossless driving point impedance is zero (the member's
// natural frequencies with the drive point free), an antiresonance where it is
// infinite (the drive point held). With loss, each peak sits where |Z| is least
// (resonance) or greatest (antiresonance) near its root, found to 1e-9 relative
// from the lossy model itself. Nothing here keeps or writes state.

enum class PeakDrive { Center, Edge };
enum class PeakKind { Resonance, Antiresonance };

inline constexpr std::string_view kCenterName = "center";
inline constexpr std::string_view kEdgeName = "edge";
inline constexpr std::string_view kResonanceName = "resonance";
inline constexpr std::string_view kAntiresonanceName = "antiresonance";

std::string_view PeakDriveName(PeakDrive drive);
std::string_view PeakKindName(PeakKind kind);

struct Peak {
    // Where |Z| with loss is least or greatest; without loss, the root itself. Where
    // heavy loss leaves no extremum near the root (|Z| only rises or falls there),
    // `extremum` is false and the frequency is the root's, moved as loss moves every
    // peak: to where the lossy wave's phase over the member is the root's.
    double frequencyHz;
    double rootHz;  // the lossless model's root
    bool extremum;
    PeakDrive drive;
    PeakKind kind;
    // |Z| at frequencyHz: lbf sec/in and N sec/m for a force, lbf in sec and N m sec
    // for a moment (a shaft). Without loss 0 at a resonance, infinite at an
    // antiresonance.
    double magnitude, magnitudeSi;
};

// Peaks past this many of one drive are not listed: beyond it neighbouring roots
// are no longer apart in a double.
inline constexpr std::int64_t kLastPeakIndex = std::int64_t{1} << 48;

// The peaks of both drives with frequencyHz in [from, to], in order of frequency
// (the center's first where two meet), the lowest `maxCount` of them; the work is
// bounded by maxCount, however many roots lie below `from`. A shaft's peaks are its
// FiniteShaft's.
std::vector<Peak> BarPeaks(const FiniteBar& bar, double from, double to,
                           std::size_t maxCount);
// BarPeaks' of a bar of the same speed, length, loss factor and ends (their
// frequencies depend on nothing else), with `bar`'s magnitudes: those of another area.
std::vector<Peak> BarPeaksRescaled(const FiniteBar& bar, std::vector<Peak> peaks);
// Whether two bars are alike but for their rho c A, so that their peaks and Z / Z0
// stand at the same frequencies.
bool AlikeButForArea(const FiniteBar& a, const FiniteBar& b);
std::vector<Peak> BeamPeaks(const BendingBeam& beam, double length, BeamEnds ends,
                            double from, double to, std::size_t maxCount);

// A beam's peaks are those of its unit beam (m' = 1, B = 1 and length 1, with its loss
// factor and ends), their frequencies times sqrt(B / m') / l^2 and their magnitudes
// times sqrt(m' B) / l: beams alike but for m', B and length share their unit peaks,
// and a keystroke that changes a material's E or rho need not search them again.
struct BeamScales {
    double frequency, impedance;
};
BeamScales BeamScalesOf(const BendingBeam& beam, double length);
// m' = 1, B = 1; its length is 1.
BendingBeam UnitBeam(double lossFactor);
// The unit frequencies a search for BeamPeaks from `from` to `to` Hz covers: a little
// wider than the range over the scale, so that no peak is lost to rounding.
struct UnitRange {
    double from, to;
};
UnitRange UnitRangeOf(BeamScales scales, double from, double to);
// The unit beam's peaks from `from` to `to` (unit frequencies), the lowest `maxCount`.
std::vector<Peak> UnitBeamPeaks(double lossFactor, BeamEnds ends, UnitRange range,
                                std::size_t maxCount);
// Of the unit peaks of a search over UnitRangeOf's range or a wider one, each peak of
// it listed, those BeamPeaks scales for `from` to `to` Hz: the lowest `maxCount` that
// lie in the range once scaled.
std::vector<Peak> UnitPeaksIn(const std::vector<Peak>& unit, BeamScales scales,
                              double from, double to, std::size_t maxCount);
// Unit peaks as the beam's.
std::vector<Peak> ScaledBeamPeaks(std::vector<Peak> unit, BeamScales scales);

// The n-th (from 1) lossless root of one kind of one drive, in Hz.
double BarRootHz(const FiniteBar& bar, PeakDrive drive, PeakKind kind, std::int64_t n);
double BeamRootHz(const BendingBeam& beam, double length, BeamEnds ends, PeakDrive drive,
                  PeakKind kind, std::int64_t n);
