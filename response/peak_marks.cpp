/*
 * Thins a chart's peaks until their marks no longer touch. MarkedPeaks splits them into four rows
 * by drive and kind, doubles a stride shared by all rows until each passes Apart, and then copies
 * every stride-th peak of each row.
 */
#include "response/peak_marks.h"

#include <cmath>

namespace {

// The peaks of a drive and kind, in order: those that stand at one height.
std::vector<const Peak*> OfDrive(const std::vector<Peak>& peaks, PeakDrive drive,
                                 PeakKind kind) {
    // Points into the caller's vector, which must outlive the result unchanged.
    std::vector<const Peak*> of;
    for (const Peak& peak : peaks) {
        if (peak.drive == drive && peak.kind == kind) {
            of.push_back(&peak);
        }
    }
    return of;
}

// Whether every `stride`-th of the peaks stands a mark's width from the last.
bool Apart(const std::vector<const Peak*>& peaks, std::size_t stride, double from,
           double pixelsPerLog, double markWidth) {
    // Lets the first peak pass whatever its place.
    double last = -HUGE_VAL;
    for (std::size_t i = 0; i < peaks.size(); i += stride) {
        const double x = std::log(peaks[i]->frequencyHz / from) * pixelsPerLog;
        if (x - last < markWidth) {
            return false;
        }
        last = x;
    }
    return true;
}

}  // namespace

PeakMarks MarkedPeaks(const std::vector<Peak>& peaks, double from, double to,
                      double width, double markWidth) {
    PeakMarks marks;
    marks.total = peaks.size();
    const double pixelsPerLog = width / std::log(to / from);
    const std::vector<const Peak*> drives[] = {
        OfDrive(peaks, PeakDrive::Center, PeakKind::Resonance),
        OfDrive(peaks, PeakDrive::Center, PeakKind::Antiresonance),
        OfDrive(peaks, PeakDrive::Edge, PeakKind::Resonance),
        OfDrive(peaks, PeakDrive::Edge, PeakKind::Antiresonance)};
    for (const auto& drive : drives) {
        // Peaks 4 pixels apart with marks 10 wide fail at strides 1 and 2 and pass at 4, with 16
        // pixels. A stride as long as the row leaves one mark, which ends the loop.
        while (marks.stride < drive.size() &&
               !Apart(drive, marks.stride, from, pixelsPerLog, markWidth)) {
            marks.stride *= 2;
        }
    }
    // The result runs row by row, so it is not in order of frequency overall.
    for (const auto& drive : drives) {
        for (std::size_t i = 0; i < drive.size(); i += marks.stride) {
            marks.marked.push_back(*drive[i]);
        }
    }
    return marks;
}
