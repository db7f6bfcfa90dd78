#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "tests/case_name.h"
#include "tests/response/response_fixture.h"
#include "widgets/place_beside.h"

namespace {

struct PlaceCase {
    const char* name;
    QRect screen;
    QRect owner;
    QSize window;
    QPoint place;  // its frame's top left corner
    QRect keep{};  // what to cover last: the owner, where empty
};

// The 8 pixels between the frames are part of every answer.
const PlaceCase kPlaces[] = {
    {"RightWhereItFits",
     {0, 0, 1600, 1200},
     {100, 100, 700, 600},
     {600, 500},
     {808, 100}},
    {"LeftWhenTheRightIsFull",
     {0, 0, 1600, 1200},
     {800, 100, 700, 600},
     {600, 500},
     {192, 100}},
    {"BelowWhenNeitherSideHasRoom",
     {0, 0, 1600, 1200},
     {300, 50, 1000, 500},
     {600, 500},
     {300, 558}},
    {"AboveWhenOnlyAboveHasRoom",
     {0, 0, 1600, 1200},
     {300, 650, 1000, 500},
     {600, 500},
     {300, 142}},
    {"RightSlidUpForAnOwnerLowOnTheScreen",
     {0, 0, 1600, 1200},
     {100, 900, 700, 250},
     {600, 500},
     {808, 700}},
    {"ACornerCoversLeastWhereNothingFits",
     {0, 0, 1600, 1200},
     {100, 100, 1400, 1000},
     {600, 500},
     {0, 0}},
    // The calculator as openbox places it on a 1280x1024 screen, its result boxes
    // at its right: the frequency response covers its inputs, not its results.
    {"TheResultsStayInViewWhereNothingFits",
     {0, 0, 1280, 1024},
     {231, 280, 800, 425},
     {636, 655},
     {0, 369},
     {776, 325, 240, 335}},
    {"TheLeastOfAnOwnerWithNoResultsMarked",
     {0, 0, 1280, 1024},
     {231, 280, 800, 425},
     {636, 655},
     {644, 369}},
    {"TopLeftForAWindowLargerThanTheScreen",
     {0, 0, 1600, 1200},
     {100, 100, 400, 300},
     {1800, 1300},
     {0, 0}},
    {"OnASecondScreenBelowAPanel",
     {1600, 30, 1600, 1170},
     {2700, 100, 400, 300},
     {600, 500},
     {2092, 100}},
    {"RightAtTheScreensEdgeExactly",
     {0, 0, 1600, 1200},
     {100, 100, 892, 600},
     {600, 500},
     {1000, 100}},
};

class PlaceBesideTable : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceBesideTable, PutsTheWindowWhereItLeavesTheOwnerInView) {
    const PlaceCase& row = GetParam();
    EXPECT_EQ(PlaceBeside(row.window, row.owner, row.screen, row.keep), row.place);
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceBesideTable, ::testing::ValuesIn(kPlaces),
                         CaseName());

// The owner's marked parts count, not those of a window it owns: here a window at
// the screen's top left corner whose text is marked too.
TEST(PlaceBesideAnOwner, KeepsInViewOnlyItsOwnMarkedParts) {
    QWidget owner;
    owner.setGeometry(200, 100, 2000, 1400);  // no side of it has room
    auto* results = new QWidget(&owner);
    results->setGeometry(1500, 100, 400, 1200);
    results->setProperty(kKeepInView, true);
    auto* owned = new QWidget(&owner, Qt::Window);
    owned->setGeometry(0, 0, 600, 500);
    (new QWidget(owned))->setProperty(kKeepInView, true);
    owner.show();
    owned->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner, 5000));
    QWidget window(&owner, Qt::Window);
    window.resize(600, 500);
    PlaceBeside(window, owner);
    EXPECT_EQ(window.pos(),
              PlaceBeside(QSize(600, 500), owner.frameGeometry(),
                          owner.screen()->availableGeometry(),
                          QRect(results->mapToGlobal(QPoint(0, 0)), results->size())));
    EXPECT_EQ(window.pos(), QPoint(0, 0));
}

// The windows a user opens from the calculator, on a screen with room beside it; the
// calculator at the top left corner, where a window the platform places would open.
class OpensBeside : public ResponseFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        dlg.widget()->move(0, 0);
        OpenResponse();
    }
    static bool Covers(const QWidget& window, const QWidget& owner) {
        return window.frameGeometry().intersects(owner.frameGeometry());
    }
};

TEST_F(OpensBeside, TheResponseWindowLeavesTheCalculatorInView) {
    const QRect screen = dlg.widget()->screen()->availableGeometry();
    EXPECT_FALSE(Covers(*window, *dlg.widget()));
    EXPECT_EQ(window->frameGeometry().topLeft(),
              dlg.widget()->frameGeometry().topRight() + QPoint(9, 0));
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
}

TEST_F(OpensBeside, TheWavesWindowAndTheHelpToo) {
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_F1);
    int shown = 0;
    for (QWidget* opened : dlg.widget()->findChildren<QWidget*>()) {
        if (opened->isWindow() && opened->isVisible()) {
            ++shown;
            EXPECT_FALSE(Covers(*opened, *dlg.widget()))
                << opened->windowTitle().toStdString();
        }
    }
    EXPECT_EQ(shown, 3);  // response, waves, help
}

// Moved by the user, a window stays there when it comes forward again.
TEST_F(OpensBeside, OnlyAtItsFirstShow) {
    window->move(40, 30);
    window->hide();
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), QPoint(40, 30));
}

// On a screen with no room beside the calculator (1600x1200, the calculator in the
// middle), each window still leaves its result boxes in view.
class OpensBesideTheResults : public ResponseFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        QWidget* calculator = dlg.widget();
        calculator->move(calculator->screen()->availableGeometry().center() -
                         calculator->rect().center());
        OpenResponse();
    }
};

TEST_F(OpensBesideTheResults, WhereNoSideHasRoom) {
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_F1);
    for (QWidget* opened : dlg.widget()->findChildren<QWidget*>()) {
        if (!opened->isWindow() || !opened->isVisible()) {
            continue;
        }
        for (const int result : {IDC_SPEED, IDC_IMPEDANCE}) {
            const QWidget* box = dlg.GetDlgItem(result);
            const QRect shown(box->mapToGlobal(QPoint(0, 0)), box->size());
            EXPECT_FALSE(opened->frameGeometry().intersects(shown))
                << opened->windowTitle().toStdString() << " over " << result;
        }
    }
}

}  // namespace
