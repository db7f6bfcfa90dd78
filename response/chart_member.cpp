/*
 * Lets the chart treat a bar and a beam alike: each function asks which model the member's variant
 * holds and passes the call to that model's own calculation. Bar functions take the drive and unit
 * directly, while beam results arrive in lbf sec/in and are converted here. The second model is
 * fetched with std::get, which throws if the variant holds something else, so a further model
 * needs its own branch in these functions.
 */
#include "response/chart_member.h"

namespace {

BeamDrive BeamDriveOf(Drive drive) {
    return drive == Drive::Center ? BeamDrive::Center : BeamDrive::Edge;
}

}  // namespace

// Any unit but NSecPerM returns the value unchanged.
std::complex<double> ForceImpedanceIn(std::complex<double> lbfSecPerIn,
                                      ImpedanceUnit unit) {
    return unit == ImpedanceUnit::NSecPerM ? ForceImpedanceSi(lbfSecPerIn) : lbfSecPerIn;
}

// Decided by the wave, not by the model held.
bool IsMoment(const ChartMember& member) {
    return member.wave == MemberWave::Torsion;
}

double LossFactorOf(const ChartMember& member) {
    if (const auto* beam = std::get_if<FiniteBeam>(&member.model)) {
        return beam->beam.lossFactor;
    }
    return std::get<FiniteBar>(member.model).lossFactor;
}

// Empty when the model has no finite value at this frequency, so callers must check before use.
std::optional<std::complex<double>> MemberImpedance(const ChartMember& member,
                                                    double frequency, Drive drive,
                                                    ImpedanceUnit unit) {
    if (const auto* bar = std::get_if<FiniteBar>(&member.model)) {
        return Impedance(*bar, FactorsAt(*bar, frequency), drive, unit);
    }
    const auto z = FiniteBeamForceImpedance(std::get<FiniteBeam>(member.model),
                                            BeamDriveOf(drive), frequency);
    return z ? std::optional(ForceImpedanceIn(*z, unit)) : std::nullopt;
}

DriveImpedances MemberImpedances(const ChartMember& member, double frequency,
                                 ImpedanceUnit unit) {
    if (const auto* bar = std::get_if<FiniteBar>(&member.model)) {
        // The factors depend on the frequency but not on the drive, so one calculation serves both
        // points.
        const ResponseFactors factors = FactorsAt(*bar, frequency);
        return {Impedance(*bar, factors, Drive::Center, unit),
                Impedance(*bar, factors, Drive::Edge, unit)};
    }
    return {MemberImpedance(member, frequency, Drive::Center, unit),
            MemberImpedance(member, frequency, Drive::Edge, unit)};
}

bool MemberImpedanceIsInfinite(const ChartMember& member, double frequency, Drive drive) {
    if (const auto* bar = std::get_if<FiniteBar>(&member.model)) {
        return ImpedanceIsInfinite(*bar, frequency, drive);
    }
    // Without loss a beam's impedance is infinite only at an antiresonance.
    const FiniteBeam& beam = std::get<FiniteBeam>(member.model);
    // With a loss factor of 0.01 the answer is false without calculating anything; with 0, a
    // missing impedance is what marks the antiresonance.
    return !(beam.beam.lossFactor > 0) &&
           !FiniteBeamForceImpedance(beam, BeamDriveOf(drive), frequency);
}

// The reference for a member without far-end reflections: at the center it runs on both ways, at
// the edge it starts from a free end. The bar's value does not use the frequency; the beam's does.
std::complex<double> InfiniteMemberImpedance(const ChartMember& member, Drive drive,
                                             ImpedanceUnit unit, double frequency) {
    if (const auto* bar = std::get_if<FiniteBar>(&member.model)) {
        return InfiniteBarImpedance(*bar, drive, unit);
    }
    const FiniteBeam& beam = std::get<FiniteBeam>(member.model);
    return ForceImpedanceIn(drive == Drive::Center
                                ? InfiniteBeamForceImpedance(beam, frequency)
                                : FreeEndForceImpedance(beam, frequency),
                            unit);
}

// Tells whether the reference above changes with frequency, as it does for a beam, or is one
// constant level.
bool InfiniteMemberGrows(const ChartMember& member) {
    return std::holds_alternative<FiniteBeam>(member.model);
}

// The range and maxCount go unchanged to the model's own search.
std::vector<Peak> MemberPeaksIn(const ChartMember& member, double from, double to,
                                std::size_t maxCount) {
    if (const auto* bar = std::get_if<FiniteBar>(&member.model)) {
        return BarPeaks(*bar, from, to, maxCount);
    }
    const FiniteBeam& beam = std::get<FiniteBeam>(member.model);
    return BeamPeaks(beam.beam, beam.length, beam.ends, from, to, maxCount);
}

// The bar has separate functions for resonances and antiresonances; the beam has one that takes
// the kind, with the drive translated to its own enum. The number n is passed on as it is.
double MemberRootHz(const ChartMember& member, Drive drive, PeakKind kind, int n) {
    if (const auto* bar = std::get_if<FiniteBar>(&member.model)) {
        return kind == PeakKind::Resonance ? Resonance(*bar, drive, n)
                                           : Antiresonance(*bar, drive, n);
    }
    const FiniteBeam& beam = std::get<FiniteBeam>(member.model);
    return BeamRootHz(beam.beam, beam.length, beam.ends,
                      drive == Drive::Center ? PeakDrive::Center : PeakDrive::Edge, kind,
                      n);
}
