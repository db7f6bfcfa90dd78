/*
 * Checks how Quoted turns arbitrary bytes into a single quoted line: controls and bytes outside
 * valid UTF-8 become escapes, valid characters pass through, and long texts are cut with an
 * ellipsis. One parameterized test compares each text with its literal result.
 */
#include "calc/text/quoted.h"
#include "tests/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct QuotedCase {
    const char* name;
    // A std::string rather than a const char*, so that a text can hold a NUL; the Nul case passes
    // its length of 3 for the same reason.
    std::string text;
    std::string quoted;
};

// gtest calls this to print a parameter, so a failure shows the case's name instead of raw control
// bytes.
void PrintTo(const QuotedCase& c, std::ostream* os) {
    *os << c.name;
}

class QuotedTest : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedTest, IsOneLineOfTextWithEveryControlAndStrayByteEscaped) {
    EXPECT_EQ(Quoted(GetParam().text), GetParam().quoted);
}

// A backslash in the text is doubled, which keeps a typed \n apart from a real newline. The length
// limit leaves out the quotes: 80 characters stay whole, 81 become 77 and three dots. At the cut,
// what counts is the written form: after 75 x the four characters of \x1b would reach 79, past 77,
// so the escape is dropped. A kept UTF-8 character counts by its bytes: 76 + 2 = 78 is also too
// long.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedTest,
    ::testing::Values(
        QuotedCase{"Plain", "Steel", "'Steel'"},
        QuotedCase{"Newline", "Ste\nel", "'Ste\\nel'"},
        QuotedCase{"CarriageReturnAndTab", "a\r\tb", "'a\\r\\tb'"},
        QuotedCase{"Nul", std::string("a\0b", 3), "'a\\0b'"},
        QuotedCase{"Escape", "\x1b[2J", "'\\x1b[2J'"},
        QuotedCase{"Delete", "a\x7f", "'a\\x7f'"},
        QuotedCase{"Backslash", "a\\n", "'a\\\\n'"},
        QuotedCase{"Utf8Kept", "\xcf\x81", "'\xcf\x81'"},
        QuotedCase{"FourByteUtf8Kept", "\xf0\x9f\x94\xa9", "'\xf0\x9f\x94\xa9'"},
        QuotedCase{"NoBreakSpaceKept", "a\xc2\xa0z", "'a\xc2\xa0z'"},
        // C1 controls: an 8-bit terminal takes U+009B as the escape sequence's start.
        QuotedCase{"C1Control", "a\xc2\x9b[2J", "'a\\u009b[2J'"},
        QuotedCase{"FirstC1Control", "\xc2\x80", "'\\u0080'"},
        QuotedCase{"LastC1Control", "\xc2\x9f", "'\\u009f'"},
        // Bytes that are not UTF-8, each escaped alone.
        QuotedCase{"RawC1Byte", "a\x9b[2J", "'a\\x9b[2J'"},
        QuotedCase{"ByteNeverInUtf8", "\xff", "'\\xff'"},
        QuotedCase{"OverlongEscape", "\xc0\x9b", "'\\xc0\\x9b'"},
        QuotedCase{"CharacterCutShort", "\xe2\x82", "'\\xe2\\x82'"},
        QuotedCase{"LeadBeforeAnEscape", "\xe2\x1b", "'\\xe2\\x1b'"},
        QuotedCase{"Surrogate", "\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
        QuotedCase{"AboveUnicode", "\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},
        QuotedCase{"EightyWhole", std::string(80, 'x'), "'" + std::string(80, 'x') + "'"},
        QuotedCase{"LongerCut", std::string(81, 'x'),
                   "'" + std::string(77, 'x') + "...'"},
        // An escape or a character that would cross the cut is left out whole.
        QuotedCase{"EscapeAtTheCut", std::string(75, 'x') + "\x1b" + std::string(10, 'y'),
                   "'" + std::string(75, 'x') + "...'"},
        QuotedCase{"Utf8AtTheCut",
                   std::string(76, 'x') + "\xcf\x81" + std::string(10, 'y'),
                   "'" + std::string(76, 'x') + "...'"},
        QuotedCase{"C1ControlAtTheCut",
                   std::string(74, 'x') + "\xc2\x9b" + std::string(10, 'y'),
                   "'" + std::string(74, 'x') + "...'"}),
    CaseName());

}  // namespace
