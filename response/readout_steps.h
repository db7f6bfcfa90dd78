#pragma once

#include <optional>
#include <vector>

#include "calc/peaks.h"

// The frequency with the fewest significant digits within `tolerance` (relative) of
// `value`: the readout evaluates and shows one number, and a short one where the
// keys or the mouse choose a place rather than a number.
double ShortFrequencyNear(double value, double tolerance);

// The first peak above `frequency`, or the last below it; none where there is none.
// `peaks` in order of frequency.
std::optional<double> NextPeak(const std::vector<Peak>& peaks, double frequency);
std::optional<double> PreviousPeak(const std::vector<Peak>& peaks, double frequency);
