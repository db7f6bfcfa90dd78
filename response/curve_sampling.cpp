#include "response/curve_sampling.h"

#include <algorithm>
#include <cmath>

namespace {

// Offsets from a peak in its half-widths (eta f / 2), each on both sides.
constexpr double kAroundAPeak[] = {0.125, 0.25, 0.5, 1, 1.5, 2, 3, 5, 8, 14, 25};
// Without loss a peak has no width: points this close, relatively, instead.
constexpr double kAroundALosslessPeak[] = {1e-4, 3e-4, 1e-3, 3e-3, 1e-2};

}  // namespace

std::vector<double> ExtremesIn(const FiniteBar& bar, Drive drive, bool resonances,
                               double from, double to, int most) {
    const auto at = [&](long long n) {
        const int index = static_cast<int>(n);
        return resonances ? Resonance(bar, drive, index)
                          : Antiresonance(bar, drive, index);
    };
    // The n-th lies near n times the spacing of two neighbours.
    const double spacing = at(2) - at(1);
    if (!(spacing > 0) || (to - from) / spacing > most || to / spacing > 1e9) {
        return {};
    }
    std::vector<double> extremes;
    const auto last = static_cast<long long>(to / spacing) + 1;
    for (auto n = std::max(1LL, static_cast<long long>(from / spacing) - 1); n <= last;
         ++n) {
        if (at(n) >= from && at(n) <= to) {
            extremes.push_back(at(n));
        }
    }
    return extremes;
}

std::vector<double> CurveFrequencies(const FiniteBar& bar, double from, double to,
                                     int gridPoints) {
    std::vector<double> frequencies;
    for (int i = 0; i < gridPoints; ++i) {
        frequencies.push_back(SweepFrequency(from, to, gridPoints, i));
    }
    // Peaks closer than a few grid steps cannot be told apart on the chart anyway.
    const int most = gridPoints / 4;
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        for (const bool resonances : {true, false}) {
            for (const double peak : ExtremesIn(bar, drive, resonances, from, to, most)) {
                frequencies.push_back(peak);
                const double halfWidth = bar.lossFactor / 2;
                const auto add = [&](double relative) {
                    for (const double f :
                         {peak * (1 - relative), peak * (1 + relative)}) {
                        if (f > from && f < to) {
                            frequencies.push_back(f);
                        }
                    }
                };
                if (halfWidth > 0) {
                    for (const double k : kAroundAPeak) {
                        add(std::min(k * halfWidth, 0.2));
                    }
                } else {
                    for (const double relative : kAroundALosslessPeak) {
                        add(relative);
                    }
                }
            }
        }
    }
    std::sort(frequencies.begin(), frequencies.end());
    frequencies.erase(std::unique(frequencies.begin(), frequencies.end()),
                      frequencies.end());
    return frequencies;
}
