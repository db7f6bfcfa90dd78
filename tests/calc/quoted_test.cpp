#include "calc/text/quoted.h"
#include "tests/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct QuotedCase {
    const char* name;
    std::string text;
    std::string quoted;
};

void PrintTo(const QuotedCase& c, std::ostream* os) {
    *os << c.name;
}

class QuotedTest : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedTest, IsOneLineOfTextWithEveryControlByteEscaped) {
    EXPECT_EQ(Quoted(GetParam().text), GetParam().quoted);
}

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
        QuotedCase{"EightyWhole", std::string(80, 'x'), "'" + std::string(80, 'x') + "'"},
        QuotedCase{"LongerCut", std::string(81, 'x'),
                   "'" + std::string(77, 'x') + "...'"},
        // An escape or a character that would cross the cut is left out whole.
        QuotedCase{"EscapeAtTheCut", std::string(75, 'x') + "\x1b" + std::string(10, 'y'),
                   "'" + std::string(75, 'x') + "...'"},
        QuotedCase{"Utf8AtTheCut",
                   std::string(76, 'x') + "\xcf\x81" + std::string(10, 'y'),
                   "'" + std::string(76, 'x') + "...'"}),
    CaseName());

}  // namespace
