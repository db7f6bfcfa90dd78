#pragma once

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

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
