#pragma once

#include <string>
#include <variant>

#include "calc/finite_bar.h"
#include "calc/quantity.h"
#include "calc/wave_rows.h"
#include "cli/options.h"

// The frequencies of a response: one, or a sweep of `count` from `from` to `to`,
// spaced evenly on a log scale (with the peaks among its rows where `withPeaks`), or
// the table of the peaks from `from` to `to`.
struct ResponseRequest {
    BarShape shape;
    double from = 0, to = 0;
    long count = 1;
    bool sweep = false;
    bool peaks = false, withPeaks = false;
    Quantity quantity = Quantity::Impedance;  // what each drive's columns hold
    // Where the bar's model and numbers hold, appended to each row where given.
    std::optional<BarLimitRow> limits;
};

// The most frequencies a sweep takes.
inline constexpr long kLongestSweep = 1000000;

// The response options read with the shell's strict grammar, or one line saying what
// is wrong with them.
std::variant<ResponseRequest, std::string> ReadResponse(const ResponseTexts& texts);

// The parts of that reading a member shares, each with what is wrong, if anything.
using Error = std::optional<std::string>;
// A whole decimal number that is finite.
Error ReadFinite(std::string_view option, std::string_view text, double& value);
// A length above 0 and at most kLongestBar.
Error ReadLength(std::string_view option, std::string_view text, double& length);
Error ReadLengthUnit(const ResponseTexts& texts, LengthUnit& unit);
// From 0 to 1; kDefaultLossFactor where none is given.
Error ReadLossFactor(const ResponseTexts& texts, double& lossFactor);
// --frequency or --sweep, into the request's from, to, count and sweep.
Error ReadFrequencies(const ResponseTexts& texts, ResponseRequest& request);
// --quantity's, impedance where none is given (ParseOptions has checked its name).
Quantity ReadQuantity(const Options& options);
