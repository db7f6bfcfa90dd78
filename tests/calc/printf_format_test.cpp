/*
 * Holds Sprintf to the C library's own output, mostly by formatting the same arguments through
 * both and comparing the strings. Doubles go through a table of formats and chosen values, then
 * through random bit patterns; texts, integers and the listing of conversions are checked against
 * literals. The comparisons need the C locale, which the PrintfFormat fixture sets before each of
 * its tests, while the last test uses another fixture and expects a point as the decimal
 * separator.
 */
#include <gtest/gtest.h>

#include "tests/decimal_comma_locale.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "calc/text/printf_format.h"

namespace {

// The formats under test come from tables and are not literals here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

// What the C library prints in the C locale, the reference for every case here.
template <class... Args>
std::string CPrintf(const char* format, Args... args) {
    // Large enough for the longest output here: %f of the largest double has 309 digits before the
    // point. snprintf would cut anything longer without failing the test.
    char buffer[2048];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

template <class... Args>
std::string Ours(const char* format, Args... args) {
    return Sprintf(format, args...);
}

#pragma GCC diagnostic pop

const char* const kDoubleFormats[] = {"%11.4g",   "%g",   "%.0g", "%.17g",   "%e",
                                      "%.3e",     "%E",   "%G",   "%f",      "%.2f",
                                      "%-12.3g|", "%+g",  "% g",  "%010.3g", "%+08.2f",
                                      "%-+9.1e|", "%.0f", "%5.1f"};

class PrintfFormat : public ::testing::Test {
protected:
    // snprintf takes its decimal separator from the global locale, so the reference would change
    // with whatever locale an earlier test left set.
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(PrintfFormat, DoublesMatchTheCLibrary) {
    const double inf = std::numeric_limits<double>::infinity();
    // Values at the edges of rounding and of %g's choice of style. 99995 and 2767.5 are exact ties
    // at four digits, and the first also carries into a new power of ten. %g writes 0.0001 in
    // fixed form but 0.00009999 with an exponent. 5e-324 is the smallest subnormal.
    const double special[] = {0.0,
                              -0.0,
                              1.0,
                              -1.0,
                              0.5,
                              9.9995,
                              99995.,
                              1e-5,
                              1.234e-5,
                              123456789.0,
                              1e100,
                              -1e-300,
                              5e-324,
                              1.7976931348623157e308,
                              inf,
                              -inf,
                              4990.035237469108,
                              196458.0802153192,
                              2767.5,
                              0.0001,
                              0.00009999,
                              999949999.0};
    for (const char* format : kDoubleFormats) {
        for (double value : special) {
            EXPECT_EQ(Ours(format, value), CPrintf(format, value))
                << format << " " << value;
        }
    }
}

TEST_F(PrintfFormat, RandomDoublesMatchTheCLibrary) {
    // A fixed seed, so a failure comes back on the next run.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::uint64_t> bits;
    int mismatches = 0;
    for (int i = 0; i < 20000; ++i) {
        double value;
        const std::uint64_t raw = bits(random);
        // Random bits rather than random values spread the cases over the whole exponent range,
        // subnormals included.
        std::memcpy(&value, &raw, sizeof value);
        // The C library's spelling of a NaN may depend on its sign and payload; the next test
        // covers the quiet one.
        if (std::isnan(value)) {
            continue;
        }
        for (const char* format : {"%11.4g", "%.3e", "%g", "%.17g"}) {
            const std::string ours = Ours(format, value);
            const std::string theirs = CPrintf(format, value);
            mismatches += ours != theirs;
            EXPECT_EQ(ours, theirs) << format;
            // Stops at the sixth mismatch so that one broken rule does not flood the log.
            if (mismatches > 5) {
                return;
            }
        }
    }
}

TEST_F(PrintfFormat, NanIsSpelledAsTheCLibraryDoes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Ours("%g|%G|%5.1f", nan, nan, nan), CPrintf("%g|%G|%5.1f", nan, nan, nan));
}

TEST_F(PrintfFormat, TextsIntegersAndPercent) {
    EXPECT_EQ(Ours("a%%b"), "a%b");
    EXPECT_EQ(Ours("[%s|%5s|%-5s|%.2s]", "xyz", "xy", "xy", "xyz"),
              "[xyz|   xy|xy   |xy]");
    // The sign counts towards the width and zeros go after it: -12 in %05d is -0012.
    EXPECT_EQ(Ours("[%d|%5i|%-5d|%+d|%05d]", 42, -7, 3, 9, -12),
              "[42|   -7|3    |+9|-0012]");
    EXPECT_EQ(Ours(" %11.4g in/sec \r\n", 196458.0802153192), "   1.965e+05 in/sec \r\n");
}

// What a translated format is held against: the conversions, flags and widths aside.
TEST_F(PrintfFormat, ConversionsAreListedInOrder) {
    EXPECT_EQ(ConversionsOf(" %11.4g in/sec \r\n %-5s|%+d 100%% %.2f"), "gsdf");
    EXPECT_EQ(ConversionsOf("no conversions"), "");
    // Neither %% nor a lone % at the end counts as a conversion.
    EXPECT_EQ(ConversionsOf("%s: %"), "s");
}

TEST_F(PrintfFormat, UnknownConversionsAreCopied) {
    EXPECT_EQ(Ours("100%"), "100%");
}

TEST_F(DecimalCommaLocale, PointStaysTheDecimalSeparator) {
    // 4990.5 is a tie at four digits and goes to the even 4990, padded with seven spaces to the
    // width of 11.
    EXPECT_EQ(Ours("%11.4g|%.2f", 4990.5, 2.25), "       4990|2.25");
    EXPECT_EQ(Ours("%g", 0.1), "0.1");
}

}  // namespace
