#pragma once

#include <string>
#include <variant>

#include "calc/finite_bar.h"
#include "cli/options.h"

// The frequencies of a response: one, or a sweep of `count` from `from` to `to`,
// spaced evenly on a log scale.
struct ResponseRequest {
    BarShape shape;
    double from = 0, to = 0;
    long count = 1;
    bool sweep = false;
};

// The most frequencies a sweep takes.
inline constexpr long kLongestSweep = 1000000;

// The response options read with the shell's strict grammar, or one line saying what
// is wrong with them.
std::variant<ResponseRequest, std::string> ReadResponse(const ResponseTexts& texts);
