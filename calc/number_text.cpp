#include "calc/number_text.h"

#include <locale.h>

#include <charconv>
#include <cstdlib>
#include <string>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// White space of the C locale, whatever locale the process runs in.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

std::size_t SkipSign(std::string_view text, std::size_t i) {
    return i < text.size() && (text[i] == '+' || text[i] == '-') ? i + 1 : i;
}

// End of the exponent that starts at i, or i itself when there is no complete one.
std::size_t ExponentEnd(std::string_view text, std::size_t i) {
    if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) {
        return i;
    }
    const std::size_t digits = SkipSign(text, i + 1);
    const std::size_t end = SkipDigits(text, digits);
    return end > digits ? end : i;
}

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

}  // namespace

double ReadDecimalPrefix(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    const std::size_t start = i;
    i = SkipSign(text, i);
    const std::size_t integerEnd = SkipDigits(text, i);
    std::size_t digitCount = integerEnd - i;
    i = integerEnd;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, i + 1);
        digitCount += fractionEnd - (i + 1);
        i = fractionEnd;
    }
    if (digitCount == 0) {
        return 0.0;
    }
    // The prefix is plain decimal by now, so neither reader wanders into hex or inf.
    const std::string_view number = text.substr(start, ExponentEnd(text, i) - start);
    const std::string_view digits = number.front() == '+' ? number.substr(1) : number;
    double value = 0.0;
    const auto result =
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves overflow and underflow to us; strtod gives infinity or zero.
        const std::string copy(number);
        return strtod_l(copy.c_str(), nullptr, CLocale());
    }
    return value;
}
