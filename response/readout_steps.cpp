/*
 * Finds a short number by trying more and more digits, and a neighbouring peak by binary search
 * over a list sorted by frequency.
 */
#include "response/readout_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

double ShortFrequencyNear(double value, double tolerance) {
    char text[32];
    // The first text near enough wins: 123.456 with a tolerance of 0.001 passes over 1e+02,
    // 1.2e+02 and 123, which is 0.456 off where 0.123 is allowed, and returns 123.5.
    for (int digits = 1; digits < 17; ++digits) {
        const auto written = std::to_chars(text, text + sizeof text, value,
                                           std::chars_format::general, digits);
        double near = 0;
        std::from_chars(text, written.ptr, near);
        if (std::abs(near - value) <= tolerance * value) {
            return near;
        }
    }
    return value;
}

std::optional<double> NextPeak(const std::vector<Peak>& peaks, double frequency) {
    // A peak exactly at the frequency is skipped, so that repeated jumps move on.
    const auto above =
        std::upper_bound(peaks.begin(), peaks.end(), frequency,
                         [](double f, const Peak& peak) { return f < peak.frequencyHz; });
    return above == peaks.end() ? std::nullopt : std::optional(above->frequencyHz);
}

std::optional<double> PreviousPeak(const std::vector<Peak>& peaks, double frequency) {
    const auto below =
        std::lower_bound(peaks.begin(), peaks.end(), frequency,
                         [](const Peak& peak, double f) { return peak.frequencyHz < f; });
    return below == peaks.begin() ? std::nullopt
                                  : std::optional(std::prev(below)->frequencyHz);
}
