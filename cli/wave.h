#pragma once

#include <string>
#include <variant>

#include "calc/wave_rows.h"
#include "cli/options.h"
#include "cli/response.h"

// A beam, a shaft or a plate from the command line, and its frequencies.
struct WaveRequest {
    WaveMember member;
    ResponseRequest frequencies;  // from, to, count, sweep and quantity only
};

// The member the options describe (ParseOptions has checked which options are
// given), or one line saying what is wrong with them.
std::variant<WaveRequest, std::string> ReadWave(const Options& options);

// Poisson's ratio: --poisson's, or else a built-in material's; none for Other.
std::variant<std::optional<double>, std::string> ReadPoisson(const Options& options,
                                                             MaterialId material);
