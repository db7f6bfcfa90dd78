#include "calc/peaks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <numbers>

#include "calc/beam_roots.h"
#include "calc/peak_extremum.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

PeakKind Other(PeakKind kind) {
    return kind == PeakKind::Resonance ? PeakKind::Antiresonance : PeakKind::Resonance;
}

// One drive as the peak search sees it. Its peaks j = 1, 2, ... in order alternate
// in kind, as a driving point's poles and zeros do, from `first`.
struct DriveModel {
    PeakDrive drive;
    double lossFactor;
    // Loss moves every peak by about this factor: the lossy wave's phase over the
    // member reaches the root's there.
    double shift;
    std::function<double(PeakKind, std::int64_t)> rootHz;
    std::function<std::int64_t(double)> indexBelow;  // of a peak not above a frequency
    std::function<double(double)> squared;           // |Z|^2 with loss, in any unit
    std::function<Peak(double)> at;                  // drive, magnitudes at a frequency
    PeakKind first = PeakKind::Resonance;
};

PeakKind KindOf(const DriveModel& model, std::int64_t j) {
    return j % 2 == 1 ? model.first : Other(model.first);
}

double RootOf(const DriveModel& model, std::int64_t j) {
    return j <= 0 ? 0.0 : model.rootHz(KindOf(model, j), (j + 1) / 2);
}

// The first peak whose root is not below `hz`, from an index at or below it.
std::int64_t FirstAtOrAbove(const DriveModel& model, double hz) {
    std::int64_t j = std::clamp<std::int64_t>(model.indexBelow(hz), 1, kLastPeakIndex);
    while (j > 1 && RootOf(model, j - 1) >= hz) {
        --j;
    }
    while (j <= kLastPeakIndex && RootOf(model, j) < hz) {
        ++j;
    }
    return j;
}

// Peak j, its extremum searched between the midpoints to its neighbours (where the
// slope of |Z| is steep and of one sign), each moved by loss.
Peak PeakAt(const DriveModel& model, std::int64_t j) {
    const PeakKind kind = KindOf(model, j);
    const double root = RootOf(model, j);
    if (model.lossFactor == 0) {
        const double magnitude = kind == PeakKind::Resonance ? 0.0 : kInfinity;
        return {root, root, true, model.drive, kind, magnitude, magnitude};
    }
    const double moved = model.shift * root;
    const double lo = 0.5 * model.shift * (RootOf(model, j - 1) + root);
    const double hi = 0.5 * model.shift * (root + RootOf(model, j + 1));
    const double width = std::min(0.5 * model.lossFactor * moved, 0.25 * (hi - lo));
    const auto extremum =
        ExtremumBetween(model.squared, lo, hi, width, kind == PeakKind::Antiresonance);
    Peak peak = model.at(extremum.value_or(moved));
    peak.rootHz = root;
    peak.extremum = extremum.has_value();
    peak.kind = kind;
    return peak;
}

std::vector<Peak> DrivePeaks(const DriveModel& model, double from, double to,
                             std::size_t maxCount) {
    std::vector<Peak> peaks;
    if (!(from <= to) || maxCount == 0) {
        return peaks;
    }
    // The peak before the first root at or above `from` may have moved above it.
    std::int64_t j =
        std::max<std::int64_t>(1, FirstAtOrAbove(model, from / model.shift) - 1);
    for (; j <= kLastPeakIndex && peaks.size() < maxCount; ++j) {
        // Not finite past the range of a double (a bar too short for its speed): the
        // comparison fails then too, and the loop ends.
        if (!(0.5 * model.shift * (RootOf(model, j - 1) + RootOf(model, j)) <= to)) {
            break;
        }
        const Peak peak = PeakAt(model, j);
        if (peak.frequencyHz >= from && peak.frequencyHz <= to) {
            peaks.push_back(peak);
        }
    }
    return peaks;
}

std::vector<Peak> BothDrives(const DriveModel& center, const DriveModel& edge,
                             double from, double to, std::size_t maxCount) {
    const std::vector<Peak> a = DrivePeaks(center, from, to, maxCount);
    const std::vector<Peak> b = DrivePeaks(edge, from, to, maxCount);
    std::vector<Peak> peaks;
    std::merge(
        a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(peaks),
        [](const Peak& x, const Peak& y) { return x.frequencyHz < y.frequencyHz; });
    peaks.resize(std::min(peaks.size(), maxCount));
    return peaks;
}

PeakKind LowerKind(const std::function<double(PeakKind, std::int64_t)>& rootHz) {
    return rootHz(PeakKind::Resonance, 1) < rootHz(PeakKind::Antiresonance, 1)
               ? PeakKind::Resonance
               : PeakKind::Antiresonance;
}

// An index from a real estimate that may be huge or not finite.
std::int64_t IndexOf(double estimate) {
    return estimate < static_cast<double>(kLastPeakIndex)
               ? static_cast<std::int64_t>(std::max(estimate, 1.0))
               : kLastPeakIndex;
}

Drive BarDrive(PeakDrive drive) {
    return drive == PeakDrive::Center ? Drive::Center : Drive::Edge;
}

// c / (4 l), the spacing of a bar's peaks: every peak of a drive is a multiple of it.
double BarSpacing(const FiniteBar& bar, PeakDrive drive) {
    return std::abs(Resonance(bar, BarDrive(drive), 1) -
                    Antiresonance(bar, BarDrive(drive), 1));
}

DriveModel BarModel(const FiniteBar& bar, PeakDrive drive) {
    const Drive barDrive = BarDrive(drive);
    const double spacing = BarSpacing(bar, drive);
    DriveModel model{
        drive,
        bar.lossFactor,
        1 / bar.inverseLossRoot.real(),
        [&bar, drive](PeakKind kind, std::int64_t n) {
            return BarRootHz(bar, drive, kind, n);
        },
        [spacing](double hz) { return IndexOf(std::floor(hz / spacing) - 1); },
        [&bar, barDrive](double hz) {
            const ResponseFactors f = FactorsAt(bar, hz);
            return std::norm(barDrive == Drive::Center ? f.center : f.edge);
        },
        [&bar, drive, barDrive](double hz) {
            const ResponseFactors f = FactorsAt(bar, hz);
            const auto us = Impedance(bar, f, barDrive, ImpedanceUnit::LbfSecPerIn);
            const auto si = Impedance(bar, f, barDrive, ImpedanceUnit::NSecPerM);
            return Peak{hz,
                        hz,
                        true,
                        drive,
                        PeakKind::Resonance,
                        us ? std::abs(*us) : kInfinity,
                        si ? std::abs(*si) : kInfinity};
        }};
    model.first = LowerKind(model.rootHz);
    return model;
}

struct BeamEquations {
    BeamCharacteristic resonance, antiresonance;
};

// By drive (center, edge) and ends (free, pinned, clamped). A resonance has the
// drive point free, an antiresonance holds it (no deflection). A center drive sees
// each half, L/2, guided at the center (symmetric modes): guided-free, -pinned,
// -clamped against clamped-free, -pinned, -clamped. An edge drive sees the length
// from its free end: free-free, -pinned, -clamped against pinned-free, -pinned,
// -clamped.
constexpr BeamEquations kBeamEquations[2][3] = {
    {{BeamCharacteristic::TanIsMinusTanh, BeamCharacteristic::CosCoshIsMinusOne},
     {BeamCharacteristic::CosIsZero, BeamCharacteristic::TanIsTanh},
     {BeamCharacteristic::TanIsMinusTanh, BeamCharacteristic::CosCoshIsOne}},
    {{BeamCharacteristic::CosCoshIsOne, BeamCharacteristic::TanIsTanh},
     {BeamCharacteristic::TanIsTanh, BeamCharacteristic::SinIsZero},
     {BeamCharacteristic::CosCoshIsMinusOne, BeamCharacteristic::TanIsTanh}}};

BeamCharacteristic EquationOf(BeamEnds ends, PeakDrive drive, PeakKind kind) {
    const BeamEquations& e =
        kBeamEquations[static_cast<int>(drive)][static_cast<int>(ends)];
    return kind == PeakKind::Resonance ? e.resonance : e.antiresonance;
}

// The length whose k l the equations hold in.
double PartOf(double length, PeakDrive drive) {
    return drive == PeakDrive::Center ? 0.5 * length : length;
}

BeamDrive BeamDriveOf(PeakDrive drive) {
    return drive == PeakDrive::Center ? BeamDrive::Center : BeamDrive::Edge;
}

// (Re k without loss / Re k)^2: k grows as the root of f.
double BeamShift(const BendingBeam& beam) {
    BendingBeam lossless = beam;
    lossless.lossFactor = 0;
    const double ratio =
        BendingWavenumber(lossless, 1).real() / BendingWavenumber(beam, 1).real();
    return ratio * ratio;
}

// Two peaks to each pi of k l, the first of them within 2 of 2 k l / pi.
std::int64_t BeamIndexBelow(const BendingBeam& beam, double part, double hz) {
    const double kl = part * std::sqrt(2 * std::numbers::pi * hz) *
                      std::sqrt(std::sqrt(beam.massPerLength / beam.rigidity));
    return IndexOf(std::floor(2 * kl / std::numbers::pi) - 2);
}

DriveModel BeamModel(const BendingBeam& beam, double length, BeamEnds ends,
                     PeakDrive drive) {
    const auto impedance = [finite = FiniteBeamOf(beam, length, ends), drive](double hz) {
        return FiniteBeamForceImpedance(finite, BeamDriveOf(drive), hz);
    };
    DriveModel model{drive,
                     beam.lossFactor,
                     BeamShift(beam),
                     [&beam, length, ends, drive](PeakKind kind, std::int64_t n) {
                         return BeamRootHz(beam, length, ends, drive, kind, n);
                     },
                     [&beam, part = PartOf(length, drive)](double hz) {
                         return BeamIndexBelow(beam, part, hz);
                     },
                     [impedance](double hz) {
                         const auto z = impedance(hz);
                         return z ? std::norm(*z) : kInfinity;
                     },
                     [impedance, drive](double hz) {
                         const auto z = impedance(hz);
                         return Peak{hz,
                                     hz,
                                     true,
                                     drive,
                                     PeakKind::Resonance,
                                     z ? std::abs(*z) : kInfinity,
                                     z ? std::abs(ForceImpedanceSi(*z)) : kInfinity};
                     }};
    model.first = LowerKind(model.rootHz);
    return model;
}

}  // namespace

std::string_view PeakDriveName(PeakDrive drive) {
    return drive == PeakDrive::Center ? kCenterName : kEdgeName;
}

std::string_view PeakKindName(PeakKind kind) {
    return kind == PeakKind::Resonance ? kResonanceName : kAntiresonanceName;
}

double BarRootHz(const FiniteBar& bar, PeakDrive drive, PeakKind kind, std::int64_t n) {
    const Drive barDrive = BarDrive(drive);
    const bool lower =
        kind == PeakKind::Resonance
            ? Resonance(bar, barDrive, 1) < Antiresonance(bar, barDrive, 1)
            : Antiresonance(bar, barDrive, 1) < Resonance(bar, barDrive, 1);
    return static_cast<double>(lower ? 2 * n - 1 : 2 * n) * BarSpacing(bar, drive);
}

std::vector<Peak> BarPeaks(const FiniteBar& bar, double from, double to,
                           std::size_t maxCount) {
    return BothDrives(BarModel(bar, PeakDrive::Center), BarModel(bar, PeakDrive::Edge),
                      from, to, maxCount);
}

bool AlikeButForArea(const FiniteBar& a, const FiniteBar& b) {
    FiniteBar scaled = b;
    std::copy(std::begin(a.edgeImpedance), std::end(a.edgeImpedance),
              std::begin(scaled.edgeImpedance));
    return scaled == a;
}

std::vector<Peak> BarPeaksRescaled(const FiniteBar& bar, std::vector<Peak> peaks) {
    if (bar.lossFactor == 0) {
        return peaks;  // 0 or infinite at every root, whatever the area
    }
    const DriveModel center = BarModel(bar, PeakDrive::Center);
    const DriveModel edge = BarModel(bar, PeakDrive::Edge);
    for (Peak& peak : peaks) {
        const Peak at =
            (peak.drive == PeakDrive::Center ? center : edge).at(peak.frequencyHz);
        peak.magnitude = at.magnitude;
        peak.magnitudeSi = at.magnitudeSi;
    }
    return peaks;
}

namespace {

// Some ten roundings of a unit frequency over and under the scale, and below the
// spacing of a drive's peaks up to kLastPeakIndex (2 / n).
constexpr double kRoundingMargin = 1e-15;
// The peaks of the widened unit range below `from` Hz: at most one of each drive, as
// two of one drive are never within rounding of each other.
constexpr std::size_t kPeaksBelowTheRange = 2;

Peak ScaledBeamPeak(Peak unit, BeamScales scales) {
    unit.frequencyHz *= scales.frequency;
    unit.rootHz *= scales.frequency;
    unit.magnitude *= scales.impedance;
    unit.magnitudeSi *= scales.impedance;
    return unit;
}

}  // namespace

double BeamRootHz(const BendingBeam& beam, double length, BeamEnds ends, PeakDrive drive,
                  PeakKind kind, std::int64_t n) {
    const double k =
        CharacteristicRoot(EquationOf(ends, drive, kind), n) / PartOf(1, drive);
    return BeamScalesOf(beam, length).frequency * (k * k / (2 * std::numbers::pi));
}

std::vector<Peak> BeamPeaks(const BendingBeam& beam, double length, BeamEnds ends,
                            double from, double to, std::size_t maxCount) {
    const BeamScales scales = BeamScalesOf(beam, length);
    const std::vector<Peak> unit =
        UnitBeamPeaks(beam.lossFactor, ends, UnitRangeOf(scales, from, to),
                      maxCount + kPeaksBelowTheRange);
    return ScaledBeamPeaks(UnitPeaksIn(unit, scales, from, to, maxCount), scales);
}

BendingBeam UnitBeam(double lossFactor) {
    return {1, 1, lossFactor};
}

BeamScales BeamScalesOf(const BendingBeam& beam, double length) {
    const double mass = std::sqrt(beam.massPerLength),
                 rigidity = std::sqrt(beam.rigidity);
    return {rigidity / mass / (length * length), mass * rigidity / length};
}

UnitRange UnitRangeOf(BeamScales scales, double from, double to) {
    return {from / scales.frequency * (1 - kRoundingMargin),
            to / scales.frequency * (1 + kRoundingMargin)};
}

std::vector<Peak> UnitBeamPeaks(double lossFactor, BeamEnds ends, UnitRange range,
                                std::size_t maxCount) {
    const BendingBeam unit = UnitBeam(lossFactor);
    return BothDrives(BeamModel(unit, 1, ends, PeakDrive::Center),
                      BeamModel(unit, 1, ends, PeakDrive::Edge), range.from, range.to,
                      maxCount);
}

std::vector<Peak> UnitPeaksIn(const std::vector<Peak>& unit, BeamScales scales,
                              double from, double to, std::size_t maxCount) {
    const UnitRange range = UnitRangeOf(scales, from, to);
    std::vector<Peak> peaks;
    const auto first = std::ranges::lower_bound(unit, range.from, {}, &Peak::frequencyHz);
    for (auto at = first;
         at != unit.end() && at->frequencyHz <= range.to && peaks.size() < maxCount;
         ++at) {
        const double hz = ScaledBeamPeak(*at, scales).frequencyHz;
        if (hz >= from && hz <= to) {
            peaks.push_back(*at);
        }
    }
    return peaks;
}

std::vector<Peak> ScaledBeamPeaks(std::vector<Peak> unit, BeamScales scales) {
    for (Peak& peak : unit) {
        peak = ScaledBeamPeak(peak, scales);
    }
    return unit;
}
