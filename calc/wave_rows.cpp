/*
 * Builds a table row of wave speed, wavelength, impedances and limits for a beam, shaft or plate
 * at one frequency, and the names of its columns. WaveRowAt picks the Put function for the
 * member's kind, which pushes values through a RowBuilder into the caller's vector. WaveColumns
 * assembles the names separately, so both must add the same blocks in the same order, and an
 * unknown value is pushed as a blank to hold its column.
 */
#include "calc/wave_rows.h"

#include <cmath>
#include <complex>
#include <span>

#include "calc/response_rows.h"
#include "calc/units.h"

namespace {

using Complex = std::complex<double>;
using Columns = std::vector<std::string_view>;

constexpr std::array<std::string_view, 5> kWaveColumns{
    "frequency_hz", "speed_in_sec", "speed_m_sec", "wavelength_in", "wavelength_m"};

// Two blocks of seven, center then edge, in the order putImpedance pushes: real, imaginary and
// magnitude in the US unit, the same in SI, then the phase.
constexpr std::array<std::string_view, 14> kMomentColumns{
    "center_moment_real_lbf_in_sec",
    "center_moment_imag_lbf_in_sec",
    "center_moment_magnitude_lbf_in_sec",
    "center_moment_real_n_m_sec",
    "center_moment_imag_n_m_sec",
    "center_moment_magnitude_n_m_sec",
    "center_moment_phase_deg",
    "edge_moment_real_lbf_in_sec",
    "edge_moment_imag_lbf_in_sec",
    "edge_moment_magnitude_lbf_in_sec",
    "edge_moment_real_n_m_sec",
    "edge_moment_imag_n_m_sec",
    "edge_moment_magnitude_n_m_sec",
    "edge_moment_phase_deg"};

// The force columns are the finite bar's, after its frequency.
std::span<const std::string_view> ForceColumns() {
    return std::span(kResponseColumns).subspan(1);
}

void Add(Columns& columns, std::span<const std::string_view> more) {
    columns.insert(columns.end(), more.begin(), more.end());
}

// The values of a row one after another, with whether one is beyond a double's range.
class RowBuilder {
public:
    // Holds the caller's vector by reference and empties it, so one vector can serve row after
    // row; it must outlive the builder.
    RowBuilder(std::vector<std::optional<double>>& values, Quantity quantity,
               double frequency)
        : m_values(values), m_quantity(quantity), m_frequency(frequency) {
        m_values.clear();
    }

    // A number the model holds finite; none where it is not known.
    void put(std::optional<double> value) {
        if (value && !std::isfinite(*value)) {
            m_beyondRange = true;
            value.reset();
        }
        m_values.push_back(value);
    }

    // The quantity's real and imaginary parts and magnitude in the US unit and in SI
    // (the impedance `toSi` times the US one, then the quantity of that), then the
    // phase. None where the impedance is; that is beyond range unless `mayBeInfinite`.
    // None where the impedance is zero but for the impedance itself.
    void putImpedance(std::optional<Complex> z, double toSi, bool mayBeInfinite) {
        if (z && !(std::isfinite(z->real()) && std::isfinite(z->imag()))) {
            z.reset();
        }
        const auto us = z ? QuantityOf(m_quantity, *z, m_frequency) : std::nullopt;
        const auto si = z ? QuantityOf(m_quantity, *z * toSi, m_frequency) : std::nullopt;
        if (!us || !si) {
            // A missing impedance passes as a true infinity where the caller allows it, and a zero
            // one has an infinite reciprocal, so neither is a range error. A finite, nonzero
            // impedance whose quantity is missing counts as beyond range.
            const bool infinite = z ? *z == Complex(0.0, 0.0) : mayBeInfinite;
            m_beyondRange = m_beyondRange || !infinite;
            m_values.insert(m_values.end(), 7, std::nullopt);
            return;
        }
        for (const Complex unit : {*us, *si}) {
            put(unit.real());
            put(unit.imag());
            put(std::abs(unit));
        }
        // The SI factor is positive and real, so one phase serves both units.
        m_values.push_back(PhaseDegrees(*us));
    }

    void putWave(double frequency, double speedInSec, double wavelengthIn) {
        put(frequency);
        put(speedInSec);
        put(speedInSec * kMPerIn);
        put(wavelengthIn);
        put(wavelengthIn * kMPerIn);
    }

    bool beyondRange() const { return m_beyondRange; }

private:
    std::vector<std::optional<double>>& m_values;
    Quantity m_quantity;
    double m_frequency;
    bool m_beyondRange = false;
};

double ForceToSi() {
    return NewtonSecondsPerMetrePerLbfSecPerInch();
}

// A moment impedance has length in its numerator, so metres per inch multiplies here where the
// force factor divides by it: 1 lbf in sec is about 4.448 * 0.0254 = 0.113 N m sec.
double MomentToSi() {
    return N_PER_LBF * kMPerIn;
}

// The length decides whether the two force impedances come from the finite beam or the infinite
// one; the two moment impedances come from the infinite beam and the free end in either case.
void PutBending(RowBuilder& row, const BendingMember& m, double f) {
    const FiniteBeam& beam = m.worked;
    const BendingWave wave = BendingWaveAt(beam, f);
    row.putWave(f, wave.phaseSpeed, wave.wavelength);
    // Without loss a finite beam's impedance can be truly infinite, so a missing one is then not
    // flagged as beyond range.
    const bool lossless = !(m.beam.lossFactor > 0);
    for (const BeamDrive drive : {BeamDrive::Center, BeamDrive::Edge}) {
        if (m.length) {
            row.putImpedance(FiniteBeamForceImpedance(beam, drive, f), ForceToSi(),
                             lossless);
        } else {
            row.putImpedance(drive == BeamDrive::Center
                                 ? InfiniteBeamForceImpedance(beam, f)
                                 : FreeEndForceImpedance(beam, f),
                             ForceToSi(), false);
        }
    }
    row.putImpedance(InfiniteBeamMomentImpedance(beam, f), MomentToSi(), false);
    row.putImpedance(FreeEndMomentImpedance(beam, f), MomentToSi(), false);
    row.put(m.validBelowHz);
    if (m.length) {
        row.put(m.centerSafeAboveHz);
        row.put(m.edgeSafeAboveHz);
    }
}

void PutTorsion(RowBuilder& row, const TorsionMember& m, double f) {
    const double speed = TorsionSpeed(m.shaft);
    // At 120000 in/sec and 1000 Hz the wavelength is 120 in, or 3.048 m. A frequency of 0 makes it
    // infinite, which put blanks and flags.
    row.putWave(f, speed, speed / f);
    if (m.length) {
        const MomentImpedances z =
            FiniteShaftImpedances(FiniteShaft(m.shaft, *m.length, m.ends), f);
        const bool lossless = !(m.shaft.lossFactor > 0);
        row.putImpedance(z.center, MomentToSi(), lossless);
        row.putImpedance(z.edge, MomentToSi(), lossless);
    } else {
        row.putImpedance(InfiniteShaftImpedance(m.shaft), MomentToSi(), false);
        row.putImpedance(SemiInfiniteShaftImpedance(m.shaft), MomentToSi(), false);
    }
    row.put(std::nullopt);  // Saint-Venant's limit is not known here
    if (m.length) {
        const SafeAbove safe = FiniteShaftSafeAbove(m.shaft, *m.length);
        row.put(safe.center);
        row.put(safe.edge);
    }
}

// The impedances were worked once by PlateMember's constructor and do not depend on f. No moments
// or safe-above limits are pushed, matching what WaveColumns leaves out for a plate.
void PutPlate(RowBuilder& row, const PlateMember& m, double f) {
    const PlateWave wave = PlateBendingWave(m.plate, f);
    row.putWave(f, wave.speed, wave.wavelength);
    row.putImpedance(m.impedances.center, ForceToSi(), false);
    row.putImpedance(m.impedances.edge, ForceToSi(), false);
    row.put(ThinPlateValidBelow(m.plate));
}

}  // namespace

// An absent length goes to FiniteBeamOf as 0, so PutBending tests the length before it asks for
// finite-beam impedances. The derived fields are worked here once, and changing the beam, length
// or ends later would leave them stale.
BendingMember::BendingMember(const BendingBeam& beam, std::optional<double> validBelowHz,
                             std::optional<double> length, BeamEnds ends)
    : beam(beam),
      validBelowHz(validBelowHz),
      length(length),
      ends(ends),
      worked(FiniteBeamOf(beam, length.value_or(0), ends)) {
    if (length) {
        centerSafeAboveHz = SafeAboveHz(beam, *length, BeamDrive::Center);
        edgeSafeAboveHz = SafeAboveHz(beam, *length, BeamDrive::Edge);
    }
}

PlateMember::PlateMember(const Plate& p)
    : plate(p), impedances(PlateForceImpedances(p)) {}

// An infinite shaft gets 5 + 14 + 1 = 20 names; with a length the safe-above limits follow. A
// block added here needs its values pushed at the same place in the matching Put function.
std::vector<std::string_view> WaveColumns(const WaveMember& member) {
    Columns columns(kWaveColumns.begin(), kWaveColumns.end());
    const bool torsion = std::holds_alternative<TorsionMember>(member);
    if (!torsion) {
        Add(columns, ForceColumns());
    }
    if (!std::holds_alternative<PlateMember>(member)) {
        Add(columns, kMomentColumns);
    }
    columns.push_back(kBarLimitColumns[0]);
    const auto* beam = std::get_if<BendingMember>(&member);
    const auto* shaft = std::get_if<TorsionMember>(&member);
    if ((beam && beam->length) || (shaft && shaft->length)) {
        Add(columns, std::span(kBarLimitColumns).subspan(1));
    }
    return columns;
}

std::vector<std::string> WaveColumns(const WaveMember& member, Quantity quantity) {
    std::vector<std::string> names;
    for (const std::string_view column : WaveColumns(member)) {
        names.push_back(QuantityColumn(column, quantity));
    }
    return names;
}

// The row keeps its full length even when this returns true. A new member kind needs its own
// branch, since the last std::get throws for anything but a plate.
bool WaveRowAt(const WaveMember& member, double frequency,
               std::vector<std::optional<double>>& values, Quantity quantity) {
    RowBuilder row(values, quantity, frequency);
    if (const auto* beam = std::get_if<BendingMember>(&member)) {
        PutBending(row, *beam, frequency);
    } else if (const auto* shaft = std::get_if<TorsionMember>(&member)) {
        PutTorsion(row, *shaft, frequency);
    } else {
        PutPlate(row, std::get<PlateMember>(member), frequency);
    }
    return row.beyondRange();
}

// Fills the limits in the order valid below, safe above at the center, safe above at the edge. The
// first needs Poisson's ratio and a valid recalculation, the other two a finite bar; an entry
// whose inputs are lacking keeps its initial value.
BarLimitRow BarLimits(const RecalcResult& results, double squareInches,
                      std::optional<double> poisson,
                      const std::optional<FiniteBar>& bar) {
    BarLimitRow row{};
    if (poisson && results.impedanceValid) {
        row[0] = ThinBarValidBelow(results.speedInSec, *poisson,
                                   RoundPolarRadiusOfGyration(squareInches));
    }
    if (bar) {
        const SafeAbove safe = FiniteSafeAbove(bar->speed, bar->length, bar->lossFactor);
        row[1] = safe.center;
        row[2] = safe.edge;
    }
    return row;
}
