#pragma once

#include <optional>

#include "calc/finite_bar.h"
#include "cli/output.h"
#include "cli/response.h"

// A bar's response at each frequency asked for, one row at a time, so that a sweep
// of any length runs in the same memory: CSV with a header, JSON as one object for
// one frequency and an array for a sweep, or a table of magnitudes and phases at the
// window's precision. False once the output can no longer be written.
bool WriteResponse(Format format, OutputSink& sink, const std::optional<FiniteBar>& bar,
                   const ResponseRequest& request);
