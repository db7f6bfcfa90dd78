#include "calc/peak_rows.h"

#include <cmath>

#include "calc/finite_bar.h"
#include "calc/number_text.h"

namespace {

void AppendMagnitude(std::string& out, double magnitude) {
    if (std::isfinite(magnitude)) {
        AppendShortestText(out, magnitude);
    }
}

}  // namespace

std::string PeakLabel(const Peak& peak) {
    return std::string(PeakDriveName(peak.drive)) + "_" +
           std::string(PeakKindName(peak.kind));
}

void AppendPeakCsvHeader(std::string& out) {
    for (const std::string_view name : kPeakColumns) {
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

std::vector<SweepPoint> SweepWithPeaks(double from, double to, long count,
                                       const std::vector<Peak>& peaks) {
    std::vector<SweepPoint> points;
    points.reserve(static_cast<std::size_t>(count) + peaks.size());
    auto peak = peaks.begin();
    for (long i = 0; i < count; ++i) {
        const double f = SweepFrequency(from, to, count, i);
        for (; peak != peaks.end() && peak->frequencyHz < f; ++peak) {
            points.push_back({peak->frequencyHz, &*peak});
        }
        points.push_back({f, nullptr});
    }
    for (; peak != peaks.end(); ++peak) {
        points.push_back({peak->frequencyHz, &*peak});
    }
    return points;
}
