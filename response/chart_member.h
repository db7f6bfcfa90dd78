#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

#include "calc/bending.h"
#include "calc/finite_bar.h"
#include "calc/peaks.h"

// The waves the response window draws.
enum class MemberWave { Longitudinal, Bending, Torsion };

// The finite member a response chart draws, as calc models its wave: the calculator's
// bar, a shaft (a FiniteBar through FiniteShaft, its impedances a moment's: lbf in sec
// and N m sec) or a beam. The drives' impedances in the chart unit.
struct ChartMember {
    ChartMember(const FiniteBar& bar, MemberWave wave = MemberWave::Longitudinal)
        : wave(wave), model(bar) {}
    explicit ChartMember(const FiniteBeam& beam)
        : wave(MemberWave::Bending), model(beam) {}

    MemberWave wave;
    std::variant<FiniteBar, FiniteBeam> model;

    friend bool operator==(const ChartMember&, const ChartMember&) = default;
};

// A beam's impedance, in lbf sec/in, in a unit: N sec/m by the calculator's factor.
std::complex<double> ForceImpedanceIn(std::complex<double> lbfSecPerIn,
                                      ImpedanceUnit unit);

// Whether its impedances are a moment's (a shaft).
bool IsMoment(const ChartMember& member);
double LossFactorOf(const ChartMember& member);

// A drive's impedance in a unit (its system's for a moment), or nothing where it is
// not finite; and whether that is because the model's is infinite (no loss, at an
// antiresonance).
std::optional<std::complex<double>> MemberImpedance(const ChartMember& member,
                                                    double frequency, Drive drive,
                                                    ImpedanceUnit unit);
// Both drives' (center, edge), from one evaluation of the model where it serves both.
using DriveImpedances = std::array<std::optional<std::complex<double>>, 2>;
DriveImpedances MemberImpedances(const ChartMember& member, double frequency,
                                 ImpedanceUnit unit);
bool MemberImpedanceIsInfinite(const ChartMember& member, double frequency, Drive drive);

// What the response tends to, the infinite member's: the bar's 2 rho c A and rho c A,
// the shaft's twice and once its end's, the beam's 2 (1 + j) m' c_B at the center and
// its free end's (1 + j) m' c_B / 2, which grow as sqrt(f).
std::complex<double> InfiniteMemberImpedance(const ChartMember& member, Drive drive,
                                             ImpedanceUnit unit, double frequency);
// Whether that changes with frequency.
bool InfiniteMemberGrows(const ChartMember& member);

// calc's peaks of both drives in [from, to], the lowest `maxCount`: BarPeaks for a bar
// and a shaft, BeamPeaks for a beam.
std::vector<Peak> MemberPeaksIn(const ChartMember& member, double from, double to,
                                std::size_t maxCount);

// The n-th (from 1) lossless resonance and antiresonance of a drive, in Hz: the
// window's list of the first ones.
double MemberRootHz(const ChartMember& member, Drive drive, PeakKind kind, int n);
