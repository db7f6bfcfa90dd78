#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "res/resource.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"

namespace {

struct Hostile {
    const char* name;
    std::string text;
};

void PrintTo(const Hostile& c, std::ostream* os) {
    *os << c.name;
}

// Pasted into each value box in turn, the other two holding usable values: every
// text gives a blank or a result, and a result never shows a NaN or an infinity.
class HostileInput : public DialogFixture, public ::testing::WithParamInterface<Hostile> {
protected:
    void Paste(int box, const std::string& text) {
        QWidget* edit = dlg.GetDlgItem(box);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    void ExpectBlankOrResult() {
        for (const CWnd* box : {static_cast<const CWnd*>(&dlg.m_editSpeed),
                                static_cast<const CWnd*>(&dlg.m_editImpedance)}) {
            const std::string text = Text(*box);
            EXPECT_TRUE(text == " " || text.ends_with(" m/sec ") ||
                        text.ends_with(" N sec/m "))
                << text;
            EXPECT_EQ(text.find("nan"), std::string::npos) << text;
            EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        }
    }
};

TEST_P(HostileInput, GivesABlankOrAResult) {
    ClickEntry(dlg, IDC_MATERIAL, 7);
    const std::pair<int, const char*> usable[] = {
        {IDC_MODULUS, "1e7"}, {IDC_DENSITY, "0.1"}, {IDC_AREA, "1"}};
    for (const auto& [box, value] : usable) {
        for (const auto& [other, otherValue] : usable) {
            Paste(other, otherValue);
        }
        Paste(box, GetParam().text);
        ExpectBlankOrResult();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileInput,
    ::testing::Values(
        Hostile{"LargestDouble", "1.7976931348623157e308"},
        Hostile{"ExponentOverflows", "1e309"}, Hostile{"NegativeOverflow", "-1e309"},
        Hostile{"HugeExponent", "1e99999999999999999999"},
        Hostile{"ExponentUnderflows", "1e-400"}, Hostile{"Subnormal", "5e-324"},
        Hostile{"FourHundredDigits", "1" + std::string(400, '0')},
        Hostile{"AsLongAsTheBoxTakes", std::string(32767, '9')},
        Hostile{"LongerThanTheBoxTakes", "0." + std::string(40000, '1')},
        Hostile{"FullwidthDigits", "\xef\xbc\x91\xef\xbc\x92"},
        Hostile{"ArabicIndicDigits", "\xd9\xa3\xd9\xa4"},
        Hostile{"NoBreakSpaceFirst",
                "\xc2\xa0"
                "5"},
        Hostile{"Emoji",
                "\xf0\x9f\x98\x80"
                "7"},
        Hostile{"InvalidUtf8",
                "\xff\xfe"
                "3"},
        Hostile{"ControlCharacters",
                "\x01\x02\x1b"
                "3"},
        Hostile{"TabsAndNewline", "\t3e7\n"}, Hostile{"DoubleSign", "+-5"},
        Hostile{"SignsAfterNumber", "5-+"}, Hostile{"PointsEverywhere", "..5..5."},
        Hostile{"ExponentAlone", "e7"}, Hostile{"DanglingExponent", "1e+"},
        Hostile{"CommaDecimal", "2,5"}, Hostile{"Hexadecimal", "0x1p3"},
        Hostile{"NotANumber", "nan"}, Hostile{"Infinity", "inf"},
        Hostile{"PrintfDirectives", "%s%n%d%11.4g"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
