/*
 * Checks what surrounds the calculation: the window menu, the keys that open it, the window icon,
 * the minimised window and the About box. The window menu and a modal About box hold their caller
 * until they are closed. Each test that opens one therefore first arranges what will be done
 * inside, with WhenOpened or a timer, and only then triggers it. What the handlers collect in
 * local variables is checked after the trigger has returned.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "res/icons.h"
#include "res/resource.h"
#include "res/version.h"
#include "tests/case_name.h"
#include "tests/modal_watchdog.h"
#include "tests/popup_helpers.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"
#include "ui/about_dlg.h"

namespace {

class ChromeTest : public DialogFixture {
protected:
    // sendEvent() delivers at once, so the menu has been opened, handled and closed by the time
    // this returns. A handler must be registered before the call.
    void RightClickBackground() {
        QWidget* window = dlg.widget();
        const QPoint corner(2, 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, corner,
                                window->mapToGlobal(corner));
        QApplication::sendEvent(window, &event);
    }

    ModalWatchdog watchdog;
};

TEST_F(ChromeTest, WindowMenuEndsWithSeparatorAndAbout) {
    QStringList texts;
    WhenOpened(QApplication::activePopupWidget, [&](QWidget* popup) {
        texts = ActionTexts(popup);
        popup->close();
    });
    RightClickBackground();
    EXPECT_EQ(texts,
              (QStringList{"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "-",
                           "&Close\tAlt+F4", "-", "&Frequency Response...\tCtrl+R",
                           "&Waves...\tCtrl+B", "-", "&About Quenlix..."}));
}

// Compares only the enabled entries: &Restore and &Size are missing from the expected list, so
// they must be grey in a window that is neither minimised nor resizable.
TEST_F(ChromeTest, WindowMenuGreysWhatTheFrameCannotDo) {
    QStringList enabled;
    WhenOpened(QApplication::activePopupWidget, [&](QWidget* popup) {
        for (const QAction* action : popup->actions()) {
            if (!action->isSeparator() && action->isEnabled()) {
                enabled << action->text();
            }
        }
        popup->close();
    });
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(enabled, (QStringList{"&Move", "Mi&nimize", "Ma&ximize", "&Close\tAlt+F4",
                                    "&Frequency Response...\tCtrl+R", "&Waves...\tCtrl+B",
                                    "&About Quenlix..."}));
}

struct MenuKeyCase {
    const char* name;
    int controlId;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool windowMenu;  // or the control's own
};

// GoogleTest finds this overload by the argument's type and shows the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const MenuKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuKeys : public ChromeTest, public ::testing::WithParamInterface<MenuKeyCase> {};

// Shift+F10 and the Menu key, which desktops leave to programs, open the window menu
// from a control without a context menu of its own, and that menu from one with.
TEST_P(MenuKeys, OpenTheWindowMenuOrTheControlsOwn) {
    const MenuKeyCase& c = GetParam();
    QStringList texts;
    if (c.windowMenu) {  // which waits until it is closed
        WhenOpened(QApplication::activePopupWidget, [&](QWidget* popup) {
            texts = ActionTexts(popup);
            popup->close();
        });
    }
    QTest::keyClick(dlg.GetDlgItem(c.controlId), c.key, c.modifiers);
    // A control's own menu does not hold the key click, so it is still open here and can be read
    // directly. Without the null check, a missing menu would crash the test instead of failing it.
    if (!c.windowMenu) {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        texts = ActionTexts(popup);
        popup->close();
    }
    // last() must not be called on an empty list, which is what a menu that never opened leaves.
    ASSERT_FALSE(texts.isEmpty());
    // The About entry marks the window menu, so it must come last exactly in the cases that expect
    // that menu.
    EXPECT_EQ(texts.last() == "&About Quenlix...", c.windowMenu)
        << texts.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeys,
    ::testing::Values(MenuKeyCase{"ShiftF10InTheMaterialList", IDC_MATERIAL, Qt::Key_F10,
                                  Qt::ShiftModifier, true},
                      MenuKeyCase{"MenuKeyInAUnitList", IDC_AREA_UNIT, Qt::Key_Menu,
                                  Qt::NoModifier, true},
                      MenuKeyCase{"ShiftF10OnExit", IDCANCEL, Qt::Key_F10,
                                  Qt::ShiftModifier, true},
                      MenuKeyCase{"ShiftF10InAValueBox", IDC_AREA, Qt::Key_F10,
                                  Qt::ShiftModifier, false},
                      MenuKeyCase{"MenuKeyInAResultBox", IDC_SPEED, Qt::Key_Menu,
                                  Qt::NoModifier, false}),
    CaseName());

TEST_F(ChromeTest, AboutOpensCenteredOverTheCalculatorAndKeepsItsState) {
    Type(dlg, IDC_AREA, "1");
    const std::string impedance = Text(dlg.m_editImpedance);
    QString caption;
    QStringList labels;
    QPoint aboutCenter;
    WhenOpened(QApplication::activePopupWidget, [&](QWidget* popup) {
        // Registered from inside the menu's handler and before Choose(), because choosing About
        // opens a modal box that has to be closed by this inner handler before the outer one can
        // go on.
        WhenOpened(QApplication::activeModalWidget, [&](QWidget* about) {
            caption = about->windowTitle();
            for (const QLabel* label : about->findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) {
                    labels << label->text();
                }
            }
            aboutCenter = about->geometry().center();
            QTest::keyClick(about, Qt::Key_Escape);
        });
        Choose(popup, popup->actions().last());
    });
    RightClickBackground();
    EXPECT_EQ(caption, "About Quenlix");
    EXPECT_EQ(labels, (QStringList{"Quenlix Version " QUENLIX_VERSION_SHORT,
                                   "Copyright (C) 2026 Quenlix"}));
    // Each center is rounded to whole pixels on its own, so a small offset, 2 pixels over both
    // axes together, is allowed.
    EXPECT_LE((aboutCenter - dlg.widget()->geometry().center()).manhattanLength(), 2);
    EXPECT_EQ(Text(dlg.m_editImpedance), impedance);
    EXPECT_TRUE(dlg.widget()->isVisible());
}

TEST_F(ChromeTest, OtherWindowCommandsAreCarriedOutByTheWindow) {
    const auto choose = [this](const QString& text) {
        WhenOpened(QApplication::activePopupWidget, [text](QWidget* popup) {
            for (QAction* action : popup->actions()) {
                if (action->text() == text) {
                    Choose(popup, action);
                }
            }
        });
        RightClickBackground();
    };
    // The order matters: &Restore is grey until the window has been minimised, and &Close hides
    // the window, so it comes last.
    choose("Mi&nimize");
    EXPECT_TRUE(dlg.widget()->isMinimized());
    choose("&Restore");
    EXPECT_FALSE(dlg.widget()->isMinimized());
    choose("&Close\tAlt+F4");
    EXPECT_FALSE(dlg.widget()->isVisible());
}

TEST_F(ChromeTest, WindowIconHasBothSizes) {
    const QIcon icon = dlg.widget()->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // The order of the sizes is compared too: 32 pixels first, then 16.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{32, 32}, {16, 16}}));
}

TEST_F(ChromeTest, MinimisedWindowShowsOnlyItsIconCentered) {
    QWidget* window = dlg.widget();
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    QImage painted(window->size(), QImage::Format_ARGB32);
    // A color that neither the icon nor the background is expected to have, so a pixel left
    // unpainted counts as wrong.
    painted.fill(Qt::magenta);
    // Without the DrawChildren flag the controls are not rendered, and only what the window paints
    // itself is compared.
    window->render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);

    const QImage icon =
        QImage(IconImages(IDR_APP_ICON).front()).convertToFormat(QImage::Format_ARGB32);
    // Adding 1 rounds an odd remainder up: a width of 161 gives 65, a width of 160 gives 64.
    const int left = (window->width() - 32 + 1) / 2;
    const int top = (window->height() - 32 + 1) / 2;
    const QColor background = window->palette().window().color();
    // Counted and checked once, so a misplaced icon gives one failure and not one for each pixel.
    int wrong = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const bool inIcon = x >= left && x < left + 32 && y >= top && y < top + 32;
            const QColor expected =
                inIcon ? icon.pixelColor(x - left, y - top) : background;
            wrong += painted.pixelColor(x, y) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The About box's picture is no focus stop: a keyboard or screen-reader user meets
// its OK button only.
TEST_F(ChromeTest, TheAboutBoxsOnlyFocusStopIsOk) {
    // Create() opens the box without a modal loop, so the test can look through its children
    // directly, and has to destroy the window itself at the end.
    CAboutDlg about(&dlg);
    about.Create();
    QStringList stops;
    for (const QWidget* child : about.widget()->findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus) {
            stops << child->objectName();
        }
    }
    // The object name of a control is its id in decimal. EXPECT rather than ASSERT lets the test
    // reach DestroyWindow() after a failure.
    EXPECT_EQ(stops, QStringList{QString::number(IDOK)});
    about.DestroyWindow();
}

// One way to end the About box: act is done to its open window, and result is what DoModal() must
// then return.
struct AboutEnd {
    const char* name;
    std::function<void(QWidget*)> act;
    int result;
};

void PrintTo(const AboutEnd& c, std::ostream* os) {
    *os << c.name;
}

class AboutEndingTest : public DialogFixture,
                        public ::testing::WithParamInterface<AboutEnd> {
protected:
    ModalWatchdog watchdog;
};

TEST_P(AboutEndingTest, ClosesAndOpensAgain) {
    // The second round uses a new CAboutDlg on the same parent, to show that closing the first
    // left nothing behind that stops another from opening.
    for (int time = 0; time < 2; ++time) {
        CAboutDlg about(&dlg);
        // DoModal() returns only when the box is closed, so the action is queued beforehand and
        // runs in the box's own event loop. The lambda asks for about.widget() at that moment, not
        // now, when the box has not been opened yet.
        QTimer::singleShot(0, [&] { GetParam().act(about.widget()); });
        EXPECT_EQ(about.DoModal(), GetParam().result) << "time " << time;
    }
}

// Enter must count as OK, while Escape and the close box must both count as Cancel.
INSTANTIATE_TEST_SUITE_P(
    Ways, AboutEndingTest,
    ::testing::Values(
        AboutEnd{"OkButton",
                 [](QWidget* about) {
                     QTest::mouseClick(about->findChild<QPushButton*>(), Qt::LeftButton);
                 },
                 IDOK},
        AboutEnd{"Enter", [](QWidget* about) { QTest::keyClick(about, Qt::Key_Return); },
                 IDOK},
        AboutEnd{"Escape", [](QWidget* about) { QTest::keyClick(about, Qt::Key_Escape); },
                 IDCANCEL},
        AboutEnd{"CloseBox", [](QWidget* about) { about->close(); }, IDCANCEL}),
    CaseName());

}  // namespace
