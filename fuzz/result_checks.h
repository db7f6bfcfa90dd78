#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Ends the run when a text differs from the reference model's, or shows a number
// that is not finite.
inline void ExpectSameText(std::string_view what, const std::string& actual,
                           const std::string& expected) {
    const bool notFinite = actual.find("nan") != std::string::npos ||
                           actual.find("inf") != std::string::npos;
    if (actual != expected || notFinite) {
        std::fprintf(stderr, "%.*s:\n  got      [%s]\n  expected [%s]\n",
                     static_cast<int>(what.size()), what.data(), actual.c_str(),
                     expected.c_str());
        std::abort();
    }
}
