#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/bar_limits.h"
#include "calc/bending.h"
#include "calc/finite_bar.h"
#include "calc/plate.h"
#include "calc/quantity.h"
#include "calc/torsion.h"

// A bending beam's, a shaft's or a plate's numbers at one frequency as a row, for
// the shell: the frequency, the wave's speed and wavelength, its force impedances
// (beam and plate) and moment impedances (beam and shaft) at the center and the edge,
// where its model holds and, for a finite member, where the infinite member's
// numbers hold. In the calculator's US chain, SI by its factors. Nothing here keeps
// or writes state.

// A beam, and with a length (inches) a finite one: its force impedances are then the
// finite beam's, its moment impedances still the infinite beam's and the free end's.
// What does not change with frequency is worked out once, for every row of a sweep.
struct BendingMember {
    BendingMember(const BendingBeam& beam, std::optional<double> validBelowHz,
                  std::optional<double> length, BeamEnds ends);
    BendingBeam beam;
    std::optional<double> validBelowHz;  // Euler-Bernoulli's limit, where known
    std::optional<double> length;
    BeamEnds ends;
    FiniteBeam worked;  // the beam's complex powers, of its length or 0
    std::optional<double> centerSafeAboveHz, edgeSafeAboveHz;  // of a finite one
};

// A shaft, and with a length (inches) a finite one.
struct TorsionMember {
    Shaft shaft;
    std::optional<double> length;
    BarEnds ends = BarEnds::Free;
};

// A plate, with its impedances worked out once: they do not change with frequency.
struct PlateMember {
    explicit PlateMember(const Plate& plate);
    Plate plate;
    PlateImpedances impedances;
};

using WaveMember = std::variant<BendingMember, TorsionMember, PlateMember>;

// The member's columns, in the order of its rows' values; and their names for a
// quantity.
std::vector<std::string_view> WaveColumns(const WaveMember& member);
std::vector<std::string> WaveColumns(const WaveMember& member, Quantity quantity);

// The values at a frequency, each force and moment impedance the quantity's, in place
// of `values`; none where a number is not known or not finite. True where one is none
// though the model's value is finite: beyond the range of a double (an impedance
// without loss may be infinite, a mobility where the impedance is zero: none).
bool WaveRowAt(const WaveMember& member, double frequency,
               std::vector<std::optional<double>>& values,
               Quantity quantity = Quantity::Impedance);

// What the shell appends to a finite bar's response row: where the thin bar holds,
// and where the finite bar's |Z| is within kSafeTolerance of the infinite bar's.
inline constexpr std::array<std::string_view, 3> kBarLimitColumns{
    "valid_below_hz", "center_safe_above_hz", "edge_safe_above_hz"};
using BarLimitRow = std::array<std::optional<double>, kBarLimitColumns.size()>;

// For the window's results of a bar of an area in square inches (taken as a round
// bar's) with a Poisson's ratio, where known, and the finite bar, where it has an
// impedance.
BarLimitRow BarLimits(const RecalcResult& results, double squareInches,
                      std::optional<double> poisson, const std::optional<FiniteBar>& bar);
