/*
 * Writes peaks as labels and CSV rows, and merges them into an evenly spaced frequency sweep.
 */
#include "calc/peak_rows.h"

#include <cmath>

#include "calc/finite_bar.h"
#include "calc/number_text.h"

namespace {

void AppendMagnitude(std::string& out, double magnitude) {
    // A magnitude that is not finite leaves its cell empty; the commas still go out, so the
    // columns hold.
    if (std::isfinite(magnitude)) {
        AppendShortestText(out, magnitude);
    }
}

}  // namespace

std::string PeakLabel(const Peak& peak) {
    return std::string(PeakDriveName(peak.drive)) + "_" +
           std::string(PeakKindName(peak.kind));
}

void AppendPeakCsvHeader(std::string& out, bool moment) {
    for (const std::string_view name : moment ? kMomentPeakColumns : kPeakColumns) {
        out.append(name) += ',';
    }
    out.back() = '\n';
}

void AppendPeakCsvRow(std::string& out, const Peak& peak) {
    AppendShortestText(out, peak.frequencyHz);
    out.append(",").append(PeakDriveName(peak.drive));
    out.append(",").append(PeakKindName(peak.kind)) += ',';
    AppendMagnitude(out, peak.magnitude);
    out += ',';
    AppendMagnitude(out, peak.magnitudeSi);
    out += '\n';
}

SweepWithPeaks::SweepWithPeaks(double from, double to, long count,
                               const std::vector<Peak>& peaks)
    : m_from(from), m_to(to), m_count(count), m_peaks(peaks) {}

bool SweepWithPeaks::next(SweepPoint& point) {
    // Merges two rising lists, so the peaks must come in order of frequency. On a tie the even
    // point goes first: with even points at 10 and 20 and a peak at 10, the order is 10, the peak,
    // 20. HUGE_VAL lets peaks above the last even point follow it.
    const double even =
        m_even < m_count ? SweepFrequency(m_from, m_to, m_count, m_even) : HUGE_VAL;
    if (m_peak < m_peaks.size() && m_peaks[m_peak].frequencyHz < even) {
        point = {m_peaks[m_peak].frequencyHz, &m_peaks[m_peak]};
        ++m_peak;
        return true;
    }
    if (m_even == m_count) {
        return false;
    }
    point = {even, nullptr};
    ++m_even;
    return true;
}
