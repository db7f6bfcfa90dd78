/*
 * Chooses the frequencies at which a response curve is worked out, so that narrow peaks are not
 * lost between even points. A base of evenly spread points comes first, either a grid over the
 * range or a lattice fixed on the log axis; the peaks and points close round them are then merged
 * in. The result is ascending and without repeats, whichever base is used. The peaks come from the
 * caller, in a list such as ChartPeaks gives.
 */
#include "response/curve_sampling.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <utility>

namespace {

// Offsets from a peak in its half-widths (eta f / 2), each on both sides.
constexpr double kAroundAPeak[] = {0.125, 0.25, 0.5, 1, 1.5, 2, 3, 5, 8, 14, 25};
// Without loss a peak has no width: points this close, relatively, instead.
constexpr double kAroundALosslessPeak[] = {1e-4, 3e-4, 1e-3, 3e-3, 1e-2};

// Offsets are fractions of the peak's frequency, and points on or past the ends of the range are
// dropped.
void AddAround(std::vector<double>& frequencies, double lossFactor, double peak,
               double from, double to) {
    const auto add = [&](double relative) {
        for (const double f : {peak * (1 - relative), peak * (1 + relative)}) {
            if (f > from && f < to) {
                frequencies.push_back(f);
            }
        }
    };
    const double halfWidth = lossFactor / 2;
    if (halfWidth > 0) {
        for (const double k : kAroundAPeak) {
            // With a loss factor of 0.1 and a peak at 100 Hz, k = 1 gives 95 and 105 Hz, while k =
            // 5 would give 0.25 and is held to 80 and 120 Hz. Larger k repeat those two points,
            // which the later sort and unique remove.
            add(std::min(k * halfWidth, 0.2));
        }
    } else {
        for (const double relative : kAroundALosslessPeak) {
            add(relative);
        }
    }
}

}  // namespace

// A list at `lowest` stands in for the search. If it holds more than `kMost`, its length alone
// matters: the peaks are then searched again column by column.
std::vector<Peak> ChartPeaks(const ChartMember& member, double from, double to,
                             const std::vector<Peak>* lowest) {
    constexpr std::size_t kMost = 4 * std::size_t{kCurveColumns};
    // One more than `kMost` is asked for, to tell a list that is just full from one that was cut
    // short.
    const std::vector<Peak> searched =
        lowest ? std::vector<Peak>() : MemberPeaksIn(member, from, to, kMost + 1);
    const std::vector<Peak>& all = lowest ? *lowest : searched;
    if (all.size() <= kMost) {
        return all;
    }
    std::vector<Peak> taken;
    for (int column = 0; column < kCurveColumns; ++column) {
        const double low = LogScaleAt(from, to, double(column) / kCurveColumns);
        const double high = LogScaleAt(from, to, double(column + 1) / kCurveColumns);
        // The lowest of each drive and kind, in a stretch that holds more.
        std::set<std::pair<PeakDrive, PeakKind>> seen;
        // A peak right at `high` is left to the next column, which starts there, so that it is not
        // taken twice.
        for (const Peak& peak : MemberPeaksIn(member, low, high, 8)) {
            if (peak.frequencyHz < high && seen.insert({peak.drive, peak.kind}).second) {
                taken.push_back(peak);
            }
        }
    }
    return taken;
}

namespace {

// The peaks' frequencies, and where there are no more than `gridPoints` of them the
// points on both sides of each; then sorted, once each.
void AddPeaksAndSort(std::vector<double>& frequencies, double lossFactor, double from,
                     double to, int gridPoints, const std::vector<Peak>& peaks) {
    for (const Peak& peak : peaks) {
        frequencies.push_back(peak.frequencyHz);
        // Each peak can add 22 points besides its own, so a crowd of them adds only its own
        // frequencies.
        if (peaks.size() <= std::size_t(gridPoints)) {
            AddAround(frequencies, lossFactor, peak.frequencyHz, from, to);
        }
    }
    // Sorting has to come first, as unique only drops equal neighbours.
    std::sort(frequencies.begin(), frequencies.end());
    frequencies.erase(std::unique(frequencies.begin(), frequencies.end()),
                      frequencies.end());
}

}  // namespace

std::vector<double> CurveFrequencies(const ChartMember& member, double from, double to,
                                     int gridPoints, const std::vector<Peak>& peaks) {
    std::vector<double> frequencies;
    for (int i = 0; i < gridPoints; ++i) {
        frequencies.push_back(SweepFrequency(from, to, gridPoints, i));
    }
    AddPeaksAndSort(frequencies, LossFactorOf(member), from, to, gridPoints, peaks);
    return frequencies;
}

// Points stand at whole multiples of `logStep` in ln f, so overlapping ranges with one step share
// them. From 100 Hz with a step of 0.1, ln f is 4.605 and the first multiple is the 47th, about
// 109.9 Hz. `from` and `logStep` must be above zero.
std::vector<double> LatticeCurveFrequencies(double lossFactor, double from, double to,
                                            double logStep, int gridPoints,
                                            const std::vector<Peak>& peaks) {
    std::vector<double> frequencies{from};
    const bool around = peaks.size() <= std::size_t(gridPoints);
    frequencies.reserve(std::size_t(gridPoints) + 2 +
                        peaks.size() * (around ? 1 + 2 * std::size(kAroundAPeak) : 1));
    const double first = std::ceil(std::log(from) / logStep);
    const double last = std::floor(std::log(to) / logStep);
    // No more than the even grid's, whatever rounding makes of a narrow range.
    for (int k = 0; k <= gridPoints && first + k <= last; ++k) {
        const double f = std::exp((first + k) * logStep);
        // The ends are added on their own, so a lattice point that falls on one, or is rounded
        // past it, is left out.
        if (f > from && f < to) {
            frequencies.push_back(f);
        }
    }
    frequencies.push_back(to);
    AddPeaksAndSort(frequencies, lossFactor, from, to, gridPoints, peaks);
    return frequencies;
}
