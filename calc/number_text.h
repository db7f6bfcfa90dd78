#pragma once

#include <optional>
#include <string>
#include <string_view>

// What separates a number's fraction: a point always; in a session whose language
// writes a decimal comma, a comma as well. Never a thousands separator.
enum class DecimalSeparator { Point, PointOrComma };

// Reads a number the way the calculator always has (C atof): leading white space is
// skipped, the longest decimal prefix (sign, digits, separator, fraction, exponent) is
// converted and the rest ignored; no such prefix reads as 0. Hexadecimal, "inf" and
// "nan" are not numbers here, and a second separator ends the number as any other
// character does. The result never depends on the user's locale.
double ReadDecimalPrefix(std::string_view text,
                         DecimalSeparator separator = DecimalSeparator::Point);

// The same reading for a text that must be a decimal number and nothing else: no
// blank before or after it, nothing after it. Nothing for any other text.
std::optional<double> ReadDecimalNumber(
    std::string_view text, DecimalSeparator separator = DecimalSeparator::Point);

// The shortest decimal text that reads back as the same double ("6891.2", "27675").
std::string ShortestText(double value);
void AppendShortestText(std::string& out, double value);
