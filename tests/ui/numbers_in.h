#pragma once

#include <charconv>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

// A text that is one number between blanks, read the same in every locale; NaN if it
// is not one.
inline double NumberFrom(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    double value = std::numeric_limits<double>::quiet_NaN();
    if (first != std::string::npos) {
        const char* end = text.data() + last + 1;
        const auto [stop, error] = std::from_chars(text.data() + first, end, value);
        if (error != std::errc() || stop != end) {
            value = std::numeric_limits<double>::quiet_NaN();
        }
    }
    return value;
}

// The numbers of a result text, read the same in every locale.
inline std::vector<double> NumbersIn(const std::string& text) {
    std::vector<double> numbers;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        double value = 0;
        const auto [end, error] =
            std::from_chars(word.data(), word.data() + word.size(), value);
        if (error == std::errc() && end == word.data() + word.size()) {
            numbers.push_back(value);
        }
    }
    return numbers;
}
