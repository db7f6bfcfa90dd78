// A number box reads what is typed into it, with a comma only where the session's
// language writes one, and carries its warning while the text cannot be used.
#include "widgets/number_box.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLocale>
#include <QTest>

#include "tests/case_name.h"

namespace {

struct Typed {
    const char* name;
    const char* text;
    // What the box reads under each language; nullopt is a text it cannot use, which keeps that
    // apart from a typed 0.
    std::optional<double> english, german;
};

void PrintTo(const Typed& c, std::ostream* os) {
    *os << c.name;
}

class NumberBoxReads : public ::testing::TestWithParam<Typed> {
protected:
    // The default locale belongs to the whole process, so a test that left it German would change
    // the tests after it.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Sends the text key by key, as a user would, into a new box. The caller sets the default
    // locale first, so the box is built and read under the same language.
    static std::optional<double> Typing(const char* text) {
        NumberBox box;
        QTest::keyClicks(&box, QString::fromUtf8(text));
        return box.number();
    }
};

TEST_P(NumberBoxReads, InEnglishAndInGerman) {
    const Typed& c = GetParam();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Typing(c.text), c.english);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Typing(c.text), c.german);
}

// German accepts the comma as well as the point, so 2,5 and 2.5 both read as 2.5 there. A text
// holding both, 1.000,5, is refused even in German, where it could otherwise pass for 1000.5.
INSTANTIATE_TEST_SUITE_P(
    TheTexts, NumberBoxReads,
    ::testing::Values(
        Typed{"APoint", "2.5", 2.5, 2.5}, Typed{"AComma", "2,5", std::nullopt, 2.5},
        Typed{"BlanksAround", "  40 ", 40.0, 40.0}, Typed{"AnExponent", "1e9", 1e9, 1e9},
        Typed{"ThousandsAreNoSeparator", "1.000,5", std::nullopt, std::nullopt},
        Typed{"SomethingAfter", "12abc", std::nullopt, std::nullopt},
        Typed{"Empty", "", std::nullopt, std::nullopt}),
    CaseName());

TEST(NumberBox, WritesTheShortestTextWithAPoint) {
    // German would write 0,01; the expected point shows that writing does not follow the session's
    // language.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    NumberBox box;
    box.setNumber(0.01);
    EXPECT_EQ(box.text(), "0.01");
    box.setNumber(6891.2);
    EXPECT_EQ(box.text(), "6891.2");
    QLocale::setDefault(QLocale::c());
}

TEST(NumberBox, TheMarkShowsTheProblemUntilItIsMended) {
    NumberBox box;
    // Stops here if there is no action, since taking the first of an empty list is undefined.
    ASSERT_EQ(box.actions().size(), 1);
    const QAction* mark = box.actions().constFirst();
    EXPECT_FALSE(mark->isVisible());
    box.setProblem(QStringLiteral("Length: type a number above 0."));
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->toolTip(), "Length: type a number above 0.");
    EXPECT_EQ(box.accessibleDescription(), "Length: type a number above 0.");
    EXPECT_EQ(box.property("problem").toString(), "Length: type a number above 0.");
    // An empty text clears the problem. The same action is hidden again, so the pointer taken
    // above must stay valid.
    box.setProblem({});
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(box.accessibleDescription(), "");
    EXPECT_EQ(box.problem(), "");
}

}  // namespace
