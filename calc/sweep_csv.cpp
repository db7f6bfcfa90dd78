/*
 * Writes sweeps as CSV and counts the peaks that a sweep's points fail to show. The bar's header
 * and rows start as complete lines and are extended column by column, while the wave member's are
 * built field by field and closed once. In both, header and row must be given the same column
 * choices, or the fields no longer line up. The peak counts wrap each model as a magnitude
 * function and pass it to one shared test.
 */
#include "calc/sweep_csv.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <variant>

#include "calc/number_text.h"
#include "calc/peak_rows.h"

namespace {

// Replaces the line's end with a comma, to go on with more columns.
void GoOn(std::string& out) {
    // Overwrites the last character whatever it is, so the text must already end in '\n', and each
    // added column must put one back.
    out.back() = ',';
}

// A drive's |Z| at a frequency in the peaks' first unit; none where it is not finite.
using Magnitude = std::function<std::optional<double>(PeakDrive, double)>;

// Whether the even point i of the sweep reads the peak's |Z| within 1 %.
bool Reads(const Magnitude& magnitude, double from, double to, long count, long i,
           const Peak& peak) {
    if (i < 0 || i >= count) {
        return false;
    }
    const auto z = magnitude(peak.drive, SweepFrequency(from, to, count, i));
    // A peak of 200 counts as read from 198 to 202; a point without a finite |Z| does not read it.
    return z && std::abs(*z - peak.magnitude) <= 0.01 * peak.magnitude;
}

std::size_t Missed(const Magnitude& magnitude, double from, double to, long count,
                   const std::vector<Peak>& peaks) {
    const double decades = std::log(to / from);
    return std::ranges::count_if(peaks, [&](const Peak& peak) {
        // A peak with no usable magnitude has nothing to compare with and counts as missed.
        if (!(peak.magnitude > 0) || !std::isfinite(peak.magnitude)) {
            return true;
        }
        // The peak's position among points evenly spaced in log frequency, which needs 0 < from <
        // to. For 10 to 1000 Hz with 201 points, a peak at 100 Hz sits at index 100. The points on
        // both sides are tried, so a result rounded down to 99 still tests 100. Reads turns down
        // an index outside the sweep.
        const auto below = static_cast<long>(
            std::floor(std::log(peak.frequencyHz / from) / decades * double(count - 1)));
        return !Reads(magnitude, from, to, count, below, peak) &&
               !Reads(magnitude, from, to, count, below + 1, peak);
    });
}

std::optional<double> AbsOf(const std::optional<std::complex<double>>& z) {
    return z ? std::optional(std::abs(*z)) : std::nullopt;
}

Magnitude BarMagnitude(const FiniteBar& bar) {
    // The bar is captured by copy, so the function does not depend on the argument's lifetime.
    return [bar](PeakDrive drive, double f) {
        return AbsOf(Impedance(bar, FactorsAt(bar, f),
                               drive == PeakDrive::Center ? Drive::Center : Drive::Edge,
                               ImpedanceUnit::LbfSecPerIn));
    };
}

}  // namespace

void AppendSweepCsvHeader(std::string& out, const SweepCsvColumns& columns) {
    AppendQuantityCsvHeader(out, columns.quantity);
    if (columns.limits) {
        for (const std::string_view name : kBarLimitColumns) {
            GoOn(out);
            out.append(name) += '\n';
        }
    }
    if (columns.peaks) {
        GoOn(out);
        out.append(kPeakColumn) += '\n';
    }
}

void AppendSweepCsvRow(std::string& out, const SweepCsvColumns& columns,
                       const ResponseRow& row, const Peak* peak) {
    AppendResponseCsvRow(out, row);
    if (columns.limits) {
        // A limit without a value still gets its comma, leaving an empty field that keeps later
        // columns in place.
        for (const auto& value : *columns.limits) {
            GoOn(out);
            if (value) {
                AppendShortestText(out, *value);
            }
            out += '\n';
        }
    }
    if (columns.peaks) {
        GoOn(out);
        // Without a peak the field is empty, but the line is still ended.
        out.append(peak ? PeakLabel(*peak) : std::string()) += '\n';
    }
}

std::size_t PeaksMissedBySweep(const FiniteBar& bar, double from, double to, long count,
                               const std::vector<Peak>& peaks) {
    return Missed(BarMagnitude(bar), from, to, count, peaks);
}

std::size_t PeaksMissedBySweep(const WaveMember& member, double from, double to,
                               long count, const std::vector<Peak>& peaks) {
    // Only a member with a length is tested: a beam through its force impedance, a shaft as the
    // finite bar FiniteShaft makes of it. Anything else reports no missed peaks.
    if (const auto* m = std::get_if<BendingMember>(&member); m && m->length) {
        const Magnitude magnitude = [beam = m->worked](PeakDrive drive, double f) {
            return AbsOf(FiniteBeamForceImpedance(
                beam, drive == PeakDrive::Center ? BeamDrive::Center : BeamDrive::Edge,
                f));
        };
        return Missed(magnitude, from, to, count, peaks);
    }
    if (const auto* m = std::get_if<TorsionMember>(&member); m && m->length) {
        return Missed(BarMagnitude(FiniteShaft(m->shaft, *m->length, m->ends)), from, to,
                      count, peaks);
    }
    return 0;
}

void AppendWaveCsvHeader(std::string& out, const WaveMember& member, Quantity quantity,
                         bool peaks) {
    for (const std::string& name : WaveColumns(member, quantity)) {
        out.append(name) += ',';
    }
    if (peaks) {
        out.append(kPeakColumn) += ',';
    }
    // Each name left a comma behind it; the last one becomes the line's end.
    out.back() = '\n';
}

bool AppendWaveCsvRow(std::string& out, const WaveMember& member, Quantity quantity,
                      bool peaks, double frequency, const Peak* peak,
                      std::vector<std::optional<double>>& values) {
    // This call has to come before the loop, since it supplies the values written there; its
    // result is handed back so the caller learns of numbers beyond range.
    const bool beyondRange = WaveRowAt(member, frequency, values, quantity);
    for (const auto& value : values) {
        if (value) {
            AppendShortestText(out, *value);
        }
        out += ',';
    }
    if (peaks) {
        out.append(peak ? PeakLabel(*peak) : std::string()) += ',';
    }
    out.back() = '\n';
    return beyondRange;
}
