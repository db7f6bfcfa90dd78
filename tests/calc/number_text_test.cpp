/*
 * Exercises two readers of decimal text: one takes the longest number at the start of a text and
 * gives 0 when there is none, the other gives nullopt unless the whole text is a number. One table
 * of texts serves twice, first against written values, then to compare reading with commas allowed
 * against reading the same text with points. Further tests fix which separator is taken by default
 * and under a C locale that writes a decimal comma.
 */
#include <gtest/gtest.h>

#include "tests/decimal_comma_locale.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/number_text.h"
#include "tests/case_name.h"

namespace {

// The text is a std::string rather than a char pointer so that a case can hold a NUL byte and
// bytes after it.
struct ReadCase {
    const char* name;
    std::string text;
    double value;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadDecimalPrefixTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadDecimalPrefixTest, ReadsLongestDecimalPrefix) {
    const ReadCase& c = GetParam();
    // Exact equality, with no tolerance: a result one unit in the last place off fails. It can't
    // tell -0.0 from 0.0, so the sign of a zero is not checked here; GermanReading compares signs,
    // though only between two readings.
    EXPECT_EQ(ReadDecimalPrefix(c.text), c.value);
}

const double kInf = std::numeric_limits<double>::infinity();

std::vector<ReadCase> ReadCases() {
    // In NulEndsNothing the literal is split because "\07" would be a single octal escape, and the
    // length 3 keeps the bytes from the NUL on. ManyDigits has a mantissa of 1e400, beyond a
    // double on its own, yet the value is 1, so the exponent must count before overflow is judged.
    // The twenty-digit exponent is 10^19, just past the largest signed 64-bit integer, about
    // 9.2e18.
    return {
        ReadCase{"Empty", "", 0.0}, ReadCase{"Integer", "12", 12.0},
        ReadCase{"TrailingLetters", "12abc", 12.0},
        ReadCase{"LeadingBlanks", "   3e7", 3e7},
        ReadCase{"LeadingTabsAndNewlines", "\t\n\v\f\r 5", 5.0},
        ReadCase{"BlankBetweenSignAndDigits", "- 5", 0.0},
        ReadCase{"PlusSign", "+2.5", 2.5}, ReadCase{"MinusSign", "-2.5", -2.5},
        ReadCase{"DoubleSign", "+-2", 0.0}, ReadCase{"FractionWithoutInteger", ".5", 0.5},
        ReadCase{"SignedFractionWithoutInteger", "-.25", -0.25},
        ReadCase{"PointWithoutFraction", "5.", 5.0}, ReadCase{"PointAlone", ".", 0.0},
        ReadCase{"SignAlone", "-", 0.0}, ReadCase{"SecondPointEndsNumber", "1.2.3", 1.2},
        ReadCase{"Exponent", "1e+07", 1e7}, ReadCase{"CapitalExponent", "2E3", 2000.0},
        ReadCase{"NegativeExponent", "25e-1", 2.5},
        ReadCase{"ExponentWithoutDigits", "7e", 7.0},
        ReadCase{"ExponentSignWithoutDigits", "7e+", 7.0},
        ReadCase{"ExponentThenLetters", "7e2x", 700.0},
        ReadCase{"ExponentWithoutMantissa", "e5", 0.0},
        ReadCase{"LettersOnly", "abc", 0.0}, ReadCase{"Hexadecimal", "0x10", 0.0},
        ReadCase{"InfinityWord", "inf", 0.0}, ReadCase{"NanWord", "nan", 0.0},
        ReadCase{"CommaIsNotADecimalPoint", "2,5", 2.0},
        ReadCase{"OverflowIsInfinite", "1e999", kInf},
        ReadCase{"NegativeOverflow", "-1e999", -kInf},
        ReadCase{"UnderflowIsZero", "1e-999", 0.0},
        ReadCase{"Subnormal", "4.9406564584124654e-324", 4.9406564584124654e-324},
        ReadCase{"CorrectlyRounded", "0.1", 0.1},
        ReadCase{"NonAsciiAfterNumber", "5\xc2\xb0", 5.0},
        ReadCase{"NulEndsNothing",
                 std::string("5\0"
                             "7",
                             3),
                 5.0},
        ReadCase{"ManyDigits", "1" + std::string(400, '0') + "e-400", 1.0},
        // Exponents too long for any integer: still infinity above 1 and zero below.
        ReadCase{"TwentyDigitExponent", "5e1" + std::string(19, '0'), kInf},
        ReadCase{"TwentyDigitNegativeExponent", "5e-1" + std::string(19, '0'), 0.0},
        ReadCase{"TwentyDigitExponentOfAFraction", "0.5e+1" + std::string(19, '0'), kInf},
        ReadCase{"TwentyDigitNegativeExponentOfAFraction",
                 "-.5e-1" + std::string(19, '0'), -0.0},
        ReadCase{"FourHundredDigitExponent", "5e" + std::string(400, '9'), kInf},
        ReadCase{"FourHundredDigitNegativeExponent", "-5e-1" + std::string(399, '0'),
                 -0.0},
        ReadCase{"FourHundredDigitExponentOfAFraction", "-0.05e1" + std::string(399, '0'),
                 -kInf},
        ReadCase{"FourHundredDigitNegativeExponentOfAFraction",
                 "0.05e-" + std::string(400, '9'), 0.0}};
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadDecimalPrefixTest, ::testing::ValuesIn(ReadCases()),
                         CaseName());

// A session whose language writes a decimal comma reads "2,5" as "2.5": every text of
// the table above, and texts with commas where points would be, read as the same text
// with each comma made a point reads in English, in a German C library locale too.
class GermanReading : public DecimalCommaLocale,
                      public ::testing::WithParamInterface<std::string> {};

// Takes the text by value, so the caller's copy keeps its commas. Every comma changes, not just
// the first: "2,5,3" becomes "2.5.3", which reads as 2.5 because a second point ends the number.
std::string WithPoints(std::string text) {
    for (char& c : text) {
        c = c == ',' ? '.' : c;
    }
    return text;
}

TEST_P(GermanReading, IsTheEnglishReadingWithCommasMadePoints) {
    const std::string& text = GetParam();
    const double german = ReadDecimalPrefix(text, DecimalSeparator::PointOrComma);
    const double english = ReadDecimalPrefix(WithPoints(text));
    // Equal infinities pass the first comparison; a NaN equals nothing, itself included, so a pair
    // of them needs its own clause.
    EXPECT_TRUE(german == english || (std::isnan(german) && std::isnan(english)))
        << "'" << text << "' reads " << german << ", '" << WithPoints(text) << "' "
        << english;
    // Needed beside the comparison above, since -0.0 == 0.0: a lost minus sign on an underflowing
    // text such as "-5e-1000" would otherwise pass.
    EXPECT_EQ(std::signbit(german), std::signbit(english)) << text;
}

std::vector<std::string> GermanTexts() {
    // No expected values stand here, because the reading with points supplies them. "1,2e-3,4" has
    // a comma after the exponent, where it must end the number, and "2,5.3" and "2.5,3" mix both
    // separators.
    std::vector<std::string> texts{"2,5",    "2,5e3",  "-,25",      "2,5,3",   "2,5.3",
                                   "2.5,3",  "1,",     ",",         ",5",      "1,2e-3,4",
                                   "12,abc", " 3,0e7", "6,8912e10", "1,5e999", "1,e2"};
    for (const ReadCase& c : ReadCases()) {
        texts.push_back(c.text);
    }
    return texts;
}

// Without a name generator GoogleTest numbers these tests by index; the texts themselves hold
// characters that a test name can't.
INSTANTIATE_TEST_SUITE_P(TextsWithCommas, GermanReading,
                         ::testing::ValuesIn(GermanTexts()));

TEST(ReadDecimalNumber, TakesACommaOnlyWhereTheLanguageWritesOne) {
    EXPECT_EQ(ReadDecimalNumber("2,5", DecimalSeparator::PointOrComma), 2.5);
    // Point alone is the default, so ",5" is left over and the text is no whole number. In the
    // next line the first comma is taken and ",3" is left over.
    EXPECT_EQ(ReadDecimalNumber("2,5"), std::nullopt);
    EXPECT_EQ(ReadDecimalNumber("2,5,3", DecimalSeparator::PointOrComma), std::nullopt);
}

// A text that must be a number and nothing else, as a command line gives one.
TEST(ReadDecimalNumber, TakesOnlyAWholeDecimalNumber) {
    // Going out of a double's range is not a failure to read: "1e999" gives infinity and "1e-999"
    // gives zero, not nullopt.
    const std::pair<const char*, double> numbers[] = {
        {"12", 12.0}, {"-2.5", -2.5}, {"+3e7", 3e7},   {".5", 0.5},
        {"5.", 5.0},  {"1E-3", 1e-3}, {"1e999", kInf}, {"1e-999", 0.0}};
    for (const auto& [text, value] : numbers) {
        // Compares the optional itself with the double, so an empty result fails the check without
        // being dereferenced.
        EXPECT_EQ(ReadDecimalNumber(text), value) << text;
    }
    // Several of these have a readable prefix, such as 12 in "12abc" and 7 in "7e+", and are
    // refused for what follows it. Blanks are refused on both sides, although the prefix reader
    // skips leading ones.
    for (const char* text : {"", "12abc", "0x10", "1,5", "nan", "inf", " 12", "12 ", "e5",
                             "-", ".", "7e", "7e+", "+-2", "1.2.3"}) {
        EXPECT_EQ(ReadDecimalNumber(text), std::nullopt) << "'" << text << "'";
    }
}

TEST_F(DecimalCommaLocale, PointStaysTheDecimalSeparator) {
    EXPECT_EQ(ReadDecimalPrefix("2.5"), 2.5);
    EXPECT_EQ(ReadDecimalPrefix("2,5"), 2.0);
    // The bytes are a no-break space in UTF-8, which must not be skipped as a blank, so no number
    // is found. The literal is split because a hexadecimal escape would take the 5 as a further
    // digit.
    EXPECT_EQ(ReadDecimalPrefix("\xc2\xa0"
                                "5"),
              0.0);
}

}  // namespace
