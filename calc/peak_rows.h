#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/peaks.h"

// A member's peaks as rows of a table, for the shell and the response window alike,
// and an even sweep with the peaks among its rows. Nothing here keeps or writes state.

inline constexpr std::array<std::string_view, 5> kPeakColumns{
    "frequency_hz", "drive", "kind", "magnitude_lbf_sec_in", "magnitude_n_sec_m"};
// A shaft's, whose impedance is a moment's.
inline constexpr std::array<std::string_view, 5> kMomentPeakColumns{
    "frequency_hz", "drive", "kind", "magnitude_lbf_in_sec", "magnitude_n_m_sec"};

// The most peaks a table or a sweep lists: beyond it a table is no longer read.
inline constexpr std::size_t kMostPeaks = 1000000;

// "center_resonance", "edge_antiresonance", ...: the sweep's column `peak`.
inline constexpr std::string_view kPeakColumn = "peak";
std::string PeakLabel(const Peak& peak);

// The header line and a peak's line; a magnitude that is not finite (a lossless
// antiresonance) is blank.
void AppendPeakCsvHeader(std::string& out, bool moment = false);
void AppendPeakCsvRow(std::string& out, const Peak& peak);

// The rows of an even sweep of `count` from `from` to `to` with `peaks` (in order of
// frequency) among them, in order, one at a time so that a sweep of any length takes
// the same memory; an even point and a peak at one frequency are both kept, the even
// point first.
struct SweepPoint {
    double frequency;
    const Peak* peak;  // none for an even point
};
class SweepWithPeaks {
public:
    SweepWithPeaks(double from, double to, long count, const std::vector<Peak>& peaks);
    long size() const { return m_count + long(m_peaks.size()); }
    // The next row; false after the last.
    bool next(SweepPoint& point);

private:
    double m_from, m_to;
    long m_count, m_even = 0;
    const std::vector<Peak>& m_peaks;
    std::size_t m_peak = 0;
};
