#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Ends the run when a text differs from the reference model's. A result text must
// also never show a number that is not finite, even where the model agrees.
inline void ExpectSameText(std::string_view what, const std::string& actual,
                           const std::string& expected, bool isResult = false) {
    const bool notFinite = isResult && (actual.find("nan") != std::string::npos ||
                                        actual.find("inf") != std::string::npos);
    if (actual != expected || notFinite) {
        std::fprintf(stderr, "%.*s:\n  got      [%s]\n  expected [%s]\n",
                     static_cast<int>(what.size()), what.data(), actual.c_str(),
                     expected.c_str());
        std::abort();
    }
}
