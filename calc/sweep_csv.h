#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/peaks.h"
#include "calc/response_rows.h"
#include "calc/wave_rows.h"

// A bar's sweep as CSV, byte for byte as the shell and the response window write it:
// the response's columns, then where given the bar's limits, then where asked the
// column `peak` (a peak's label, empty for an even point).
struct SweepCsvColumns {
    std::optional<BarLimitRow> limits;
    bool peaks = false;
    Quantity quantity = Quantity::Impedance;  // what the drives' columns hold
};

void AppendSweepCsvHeader(std::string& out, const SweepCsvColumns& columns);
void AppendSweepCsvRow(std::string& out, const SweepCsvColumns& columns,
                       const ResponseRow& row, const Peak* peak);

// How many of `peaks` an even sweep of `count` from `from` to `to` misses: no even
// point reads the peak's drive within 1 % of its |Z| (a lossless peak, 0 or
// infinite, is always missed).
std::size_t PeaksMissedBySweep(const FiniteBar& bar, double from, double to, long count,
                               const std::vector<Peak>& peaks);

// A finite beam's or shaft's sweep as CSV, byte for byte as the shell writes it: the
// member's columns for the quantity (WaveColumns), then where asked the column `peak`.
void AppendWaveCsvHeader(std::string& out, const WaveMember& member, Quantity quantity,
                         bool peaks);
// The row at a frequency, its values WaveRowAt's, kept in `values` between rows; true
// where one is beyond a double's range.
bool AppendWaveCsvRow(std::string& out, const WaveMember& member, Quantity quantity,
                      bool peaks, double frequency, const Peak* peak,
                      std::vector<std::optional<double>>& values);

// As above for a finite beam or shaft (MemberPeaks' peaks): none for anything else.
std::size_t PeaksMissedBySweep(const WaveMember& member, double from, double to,
                               long count, const std::vector<Peak>& peaks);
