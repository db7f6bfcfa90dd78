#pragma once

#include <cstddef>
#include <vector>

#include "calc/peaks.h"

// The peaks a chart marks: every one, or where neighbouring marks of one drive and
// kind (which stand at one height) would touch, every `stride`-th of each, evenly,
// the stride the least power of two that keeps them apart.
struct PeakMarks {
    std::vector<Peak> marked;
    std::size_t stride = 1;
    std::size_t total = 0;
};

// For `peaks` in order of frequency on a log axis from `from` to `to` `width` wide,
// with marks `markWidth` wide.
PeakMarks MarkedPeaks(const std::vector<Peak>& peaks, double from, double to,
                      double width, double markWidth);
