#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <cstdlib>

#include "res/dialogs.h"
#include "res/resource.h"
#include "tests/popup_helpers.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"

namespace {

// On whatever screen the test runs on (the CTest entries give it small ones), the
// window fits the screen and every control can be reached and read whole.
class AnyScreen : public DialogFixture {
protected:
    QRect Available() const { return dlg.widget()->screen()->availableGeometry(); }

    // The part of `control` that the window shows, in the window's coordinates.
    QRect Shown(const QWidget* control) const {
        const QWidget* window = dlg.widget();
        const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
        QRect visible = inWindow & window->rect();
        if (auto* view = window->findChild<QScrollArea*>()) {
            const QRect viewport(view->viewport()->mapTo(window, QPoint(0, 0)),
                                 view->viewport()->size());
            visible &= viewport;
        }
        return visible;
    }
};

TEST_F(AnyScreen, WindowFitsTheAvailableAreaAndOpensCentered) {
    const QSize size = dlg.widget()->size();
    EXPECT_LE(size.width(), Available().width());
    EXPECT_LE(size.height(), Available().height());
    EXPECT_EQ(dlg.widget()->minimumSize(), dlg.widget()->maximumSize());
    // Centered to the pixel, each center rounded on its own.
    const QPoint offCenter = dlg.widget()->geometry().center() - Available().center();
    EXPECT_LE(std::abs(offCenter.x()), 2);
    EXPECT_LE(std::abs(offCenter.y()), 2);
}

// A smaller font first, never below 7 points; only at 7 points does the window scroll.
TEST_F(AnyScreen, TheFontStepsDownToSevenPointsAtMost) {
    const int points = dlg.widget()->font().pointSize();
    EXPECT_GE(points, 7);
    EXPECT_LE(points, kMainDialog.pointSize);
    if (dlg.widget()->findChild<QScrollArea*>() != nullptr) {
        EXPECT_EQ(points, 7);
    }
}

TEST_F(AnyScreen, TabBringsEveryControlIntoViewWhole) {
    QWidget* window = dlg.widget();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
    for (const DialogControl& control : kMainDialog.controls) {
        if (control.kind == ControlKind::Static) {
            continue;
        }
        QWidget* focused = window->focusWidget();
        ASSERT_EQ(focused, dlg.GetDlgItem(control.id));
        EXPECT_EQ(Shown(focused).size(), focused->size()) << control.id;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

TEST_F(AnyScreen, ResultsCanBeScrolledToAndRead) {
    Type(dlg, IDC_AREA, "1");
    dlg.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.widget(), 5000));
    QWidget* impedance = dlg.GetDlgItem(IDC_IMPEDANCE);
    impedance->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Shown(impedance).size(), impedance->size());
    EXPECT_NE(Text(dlg.m_editImpedance), " ");
}

// On a screen of 640 x 480 or more the whole window is in view from the start, with a
// smaller font where the template's is too large: a user typing an area sees both
// results change without scrolling to them.
using WholeWindow = AnyScreen;

TEST_F(WholeWindow, BothResultsAreInViewAtStart) {
    ASSERT_GE(Available().width(), 640);
    ASSERT_GE(Available().height(), 480);
    EXPECT_EQ(dlg.widget()->findChild<QScrollArea*>(), nullptr);
    for (int id : {IDC_SPEED, IDC_IMPEDANCE}) {
        const QWidget* box = dlg.GetDlgItem(id);
        EXPECT_EQ(Shown(box).size(), box->size()) << id;
    }
}

TEST_F(AnyScreen, BackgroundStillOpensTheWindowMenu) {
    QStringList texts;
    WhenOpened(QApplication::activePopupWidget, [&](QWidget* popup) {
        texts = ActionTexts(popup);
        popup->close();
    });
    QWidget* window = dlg.widget();
    // Just right of the Exit button, on the page when it scrolls.
    QWidget* exit = dlg.GetDlgItem(IDCANCEL);  // focused at start, so in view
    const QPoint spot =
        exit->mapTo(window, QPoint(exit->width() + 3, exit->height() / 2));
    QWidget* under = window->childAt(spot) ? window->childAt(spot) : window;
    QContextMenuEvent event(QContextMenuEvent::Mouse, under->mapFrom(window, spot),
                            window->mapToGlobal(spot));
    QApplication::sendEvent(under, &event);
    ASSERT_FALSE(texts.isEmpty());
    CString about;  // in the language of the run
    about.LoadString(IDS_ABOUT_MENU);
    EXPECT_EQ(texts.last().toStdString(), about.str());
}

}  // namespace
