#pragma once

#include <optional>
#include <vector>

#include "calc/finite_bar.h"
#include "calc/peaks.h"
#include "cli/output.h"
#include "cli/response.h"
#include "cli/wave.h"

// A bar's response at each frequency asked for, one row at a time, so that a sweep
// of any length runs in the same memory: CSV with a header, JSON as one object for
// one frequency and an array for a sweep, or a table of magnitudes and phases at the
// window's precision. The number of rows that hold a value beyond the range of a
// double, left blank; the rows stop where the output can no longer be written.
long WriteResponse(Format format, OutputSink& sink, const std::optional<FiniteBar>& bar,
                   const ResponseRequest& request);

// The table of `peaks`, one row a peak in order of frequency, at most kMostPeaks of
// them: CSV, JSON or text (a force's units; CSV and JSON name a moment's where
// `moment`). How many it leaves out.
std::size_t WritePeaks(Format format, OutputSink& sink, const std::vector<Peak>& peaks,
                       bool moment);

// A member's rows in the same way, as CSV or JSON.
long WriteWave(Format format, OutputSink& sink, const WaveRequest& request);
