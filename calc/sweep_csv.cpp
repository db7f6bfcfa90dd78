#include "calc/sweep_csv.h"

#include <algorithm>
#include <cmath>

#include "calc/number_text.h"
#include "calc/peak_rows.h"

namespace {

// Replaces the line's end with a comma, to go on with more columns.
void GoOn(std::string& out) {
    out.back() = ',';
}

// Whether the even point i of the sweep reads the peak's |Z| within 1 %.
bool Reads(const FiniteBar& bar, double from, double to, long count, long i,
           const Peak& peak) {
    if (i < 0 || i >= count) {
        return false;
    }
    const auto z =
        Impedance(bar, FactorsAt(bar, SweepFrequency(from, to, count, i)),
                  peak.drive == PeakDrive::Center ? Drive::Center : Drive::Edge,
                  ImpedanceUnit::LbfSecPerIn);
    return z && std::abs(std::abs(*z) - peak.magnitude) <= 0.01 * peak.magnitude;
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
        out.append(peak ? PeakLabel(*peak) : std::string()) += '\n';
    }
}

std::size_t PeaksMissedBySweep(const FiniteBar& bar, double from, double to, long count,
                               const std::vector<Peak>& peaks) {
    const double decades = std::log(to / from);
    return std::ranges::count_if(peaks, [&](const Peak& peak) {
        if (!(peak.magnitude > 0) || !std::isfinite(peak.magnitude)) {
            return true;
        }
        const auto below = static_cast<long>(
            std::floor(std::log(peak.frequencyHz / from) / decades * double(count - 1)));
        return !Reads(bar, from, to, count, below, peak) &&
               !Reads(bar, from, to, count, below + 1, peak);
    });
}
