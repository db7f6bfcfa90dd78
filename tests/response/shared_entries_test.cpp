#include <gtest/gtest.h>

#include <QComboBox>
#include <numbers>

#include "tests/response/response_fixture.h"
#include "waves/waves_window.h"
#include "widgets/kept_settings.h"

// The member's entries are edited in the waves window alone and reach the response
// window through the calculator: from a kept section at once, from every key typed
// in the waves window, and from another material while the waves window is hidden.
// A round section of diameter d has A = pi d^2 / 4 and I = pi d^4 / 64.

namespace {

using std::numbers::pi;
using State = MemberEntries::SectionState;

class SharedEntries : public ResponseFixture {
protected:
    void SetUp() override { DialogFixture::SetUp(); }

    WavesWindow* Waves() const { return dlg.widget()->findChild<WavesWindow*>(); }
    const MemberEntries& Entries() const { return window->memberEntries(); }

    void OpenWaves() const {
        Activate(dlg.widget());
        QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_B, Qt::ControlModifier);
    }
    template <class Widget = QLineEdit>
    Widget* InWaves(const char* name) const {
        return Waves()->findChild<Widget*>(QString::fromLatin1(name));
    }
    QString Cell(const char* name) const { return InWaves<QLabel>(name)->text(); }
};

TEST_F(SharedEntries, TheResponseWindowOpensWithTheKeptSection) {
    {
        const auto kept = OpenKeptSettings();
        kept->beginGroup(QStringLiteral("waves"));
        kept->setValue(QStringLiteral("format"), QStringLiteral("1"));
        kept->setValue(QStringLiteral("sectionKind"), QStringLiteral("1"));  // round
        kept->setValue(QStringLiteral("lengthUnit"), QStringLiteral("1"));   // cm
        kept->setValue(QStringLiteral("diameter"), QStringLiteral("2.54"));
    }
    ASSERT_NO_FATAL_FAILURE(OpenResponse());
    ASSERT_NE(Waves(), nullptr);
    EXPECT_FALSE(Waves()->isVisible());
    EXPECT_EQ(Entries().sectionState, State::Given);
    ASSERT_TRUE(Entries().inches.has_value());
    // 2.54 cm is an inch, to the calculator's factor's rounding.
    EXPECT_DOUBLE_EQ(Entries().inches->area, pi / 4);
    EXPECT_DOUBLE_EQ(Entries().inches->secondMoment, pi / 64);
}

TEST_F(SharedEntries, EachKeyTypedInTheWavesWindowReachesTheResponseWindow) {
    ASSERT_NO_FATAL_FAILURE(OpenResponse());
    EXPECT_EQ(Entries().sectionState, State::CalculatorsArea);
    OpenWaves();
    ASSERT_TRUE(Waves()->isVisible());
    QTest::keyClick(InWaves<QComboBox>("sectionKind"), Qt::Key_Down);  // round, 1 inch
    EXPECT_EQ(Entries().sectionState, State::Given);
    EXPECT_EQ(Entries().inches->area, pi / 4);

    QLineEdit* diameter = InWaves("diameter");
    diameter->selectAll();
    QTest::keyClick(diameter, Qt::Key_Backspace);
    EXPECT_EQ(Entries().sectionState, State::Unusable);
    EXPECT_FALSE(Entries().inches.has_value());
    QTest::keyClick(diameter, Qt::Key_2);
    EXPECT_EQ(Entries().sectionState, State::Given);
    EXPECT_EQ(Entries().inches->area, pi);
    EXPECT_EQ(Entries().inches->secondMoment, pi / 4);
}

TEST_F(SharedEntries, AnotherMaterialOpensTheHiddenWavesWindowsBoxes) {
    ASSERT_NO_FATAL_FAILURE(OpenResponse());
    EXPECT_EQ(Entries().poisson, std::nullopt);  // Aluminum's own is no entry
    ClickEntry(dlg, IDC_MATERIAL, 7);            // Other keeps the 0.33 shown
    EXPECT_EQ(Entries().poisson, 0.33);
    EXPECT_FALSE(Entries().poissonUnusable);
    EXPECT_EQ(Entries().shearModulus, std::nullopt);  // Aluminum's G is cleared
}

TEST_F(SharedEntries, TheHiddenWavesWindowShowsTheCalculatorsMaterialWhenOpened) {
    ASSERT_NO_FATAL_FAILURE(OpenResponse());
    Type(dlg, IDC_AREA, "1");
    ClickEntry(dlg, IDC_MATERIAL, 5);  // Steel: 3e7 psi, 0.285 lbm/in^3
    OpenWaves();
    ASSERT_TRUE(Waves()->isVisible());
    EXPECT_EQ(Cell("longitudinal.speed"), "2.016e+05 in/sec\n5120 m/sec");
    EXPECT_EQ(Cell("longitudinal.centerForce"), "297.6 lbf sec/in\n5.213e+04 N sec/m");
    EXPECT_EQ(InWaves("poisson")->text(), "0.29");
}

}  // namespace
