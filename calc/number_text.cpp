#include "calc/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>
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

// The power of ten of the first significant digit of a plain decimal number (1 for
// "1.5", -2 for "0.005", 4 for "12e2"); 0 when every digit is zero. A value out of
// range overflows when it is above 0 and underflows otherwise.
long DecimalMagnitude(std::string_view number) {
    std::size_t i = SkipSign(number, 0);
    long magnitude = 0;
    bool significant = false;
    bool afterPoint = false;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.' || number[i] == ',') {
            afterPoint = true;
        } else if (significant || number[i] != '0') {
            significant = true;
            magnitude += afterPoint ? 0 : 1;
        } else if (afterPoint) {
            --magnitude;
        }
    }
    if (!significant) {
        return 0;
    }
    const bool negative = i + 1 < number.size() && number[i + 1] == '-';
    long exponent = 0;
    for (i = SkipSign(number, i + 1); i < number.size(); ++i) {
        exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000L);
    }
    return magnitude + (negative ? -exponent : exponent);
}

bool IsSeparator(char c, DecimalSeparator separator) {
    return c == '.' || (c == ',' && separator == DecimalSeparator::PointOrComma);
}

// The end of the decimal number that starts at `start` (sign, digits, separator,
// fraction, exponent), or `start` itself when no digit is there.
std::size_t NumberEnd(std::string_view text, std::size_t start,
                      DecimalSeparator separator) {
    std::size_t i = SkipSign(text, start);
    const std::size_t integerEnd = SkipDigits(text, i);
    std::size_t digitCount = integerEnd - i;
    i = integerEnd;
    if (i < text.size() && IsSeparator(text[i], separator)) {
        const std::size_t fractionEnd = SkipDigits(text, i + 1);
        digitCount += fractionEnd - (i + 1);
        i = fractionEnd;
    }
    return digitCount == 0 ? start : ExponentEnd(text, i);
}

// A plain decimal number by now, so neither reader wanders into hex or inf. A comma
// is its separator, where one was read as such.
double ValueOf(std::string_view number, DecimalSeparator separator) {
    std::string_view digits = number.front() == '+' ? number.substr(1) : number;
    std::string withPoint;
    if (const std::size_t comma = separator == DecimalSeparator::PointOrComma
                                      ? digits.find(',')
                                      : std::string_view::npos;
        comma != std::string_view::npos) {
        withPoint.assign(digits);
        withPoint[comma] = '.';
        digits = withPoint;
    }
    double value = 0.0;
    const auto result =
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves overflow and underflow to us: infinity or zero, signed.
        value =
            DecimalMagnitude(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return number.front() == '-' ? -value : value;
    }
    return value;
}

}  // namespace

double ReadDecimalPrefix(std::string_view text, DecimalSeparator separator) {
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start])) {
        ++start;
    }
    const std::size_t end = NumberEnd(text, start, separator);
    return end == start ? 0.0 : ValueOf(text.substr(start, end - start), separator);
}

std::optional<double> ReadDecimalNumber(std::string_view text,
                                        DecimalSeparator separator) {
    const std::size_t end = NumberEnd(text, 0, separator);
    if (end == 0 || end != text.size()) {
        return std::nullopt;
    }
    return ValueOf(text, separator);
}

std::string ShortestText(double value) {
    std::string text;
    AppendShortestText(text, value);
    return text;
}

void AppendShortestText(std::string& out, double value) {
    // Written in place at the end of the text: a table writes millions.
    constexpr std::size_t kLongest = 32;
    const std::size_t at = out.size();
    out.resize(at + kLongest);
    const auto end =
        std::to_chars(out.data() + at, out.data() + at + kLongest, value).ptr;
    out.resize(static_cast<std::size_t>(end - out.data()));
}
