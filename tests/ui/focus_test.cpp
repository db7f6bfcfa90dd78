/*
 * Measures how clearly a control shows that it has the focus, by grabbing it with and without the
 * focus and counting the pixels that change strongly. Colours pass through luminance to contrast,
 * and the count is divided by the control's perimeter, with 0.9 as the least share that passes.
 * The calculator, the help and the About box go through the same loop, while the Exit button is
 * also measured as the program leaves it at start.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "res/dialogs.h"
#include "tests/ui/dialog_fixture.h"
#include "ui/about_dlg.h"
#include "ui/help_dlg.h"

namespace {

// Weighs the linearised sRGB channels into relative luminance: 0 for black, 1 for white.
double Luminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) +
           0.0722 * linear(c.blueF());
}

// The 0.05 keeps the divisor above zero, and dividing the lighter by the darker makes the order of
// the arguments irrelevant: black and white give 1.05 / 0.05 = 21.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a) + 0.05, lb = Luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

// The pixels that change at a contrast of 3:1 or more between two looks of a control,
// as a share of its perimeter: 1 is a solid one-pixel ring's worth.
double ChangedShareOfPerimeter(const QImage& focused, const QImage& unfocused) {
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            changed +=
                Contrast(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3;
        }
    }
    // The four corners belong to two sides each, so they are taken off once: 100 by 20 pixels give
    // 2 * 120 - 4 = 236. A thicker ring can exceed a share of 1.
    const int perimeter = 2 * (focused.width() + focused.height()) - 4;
    return static_cast<double>(changed) / perimeter;
}

// Every control that takes the focus, in each of the three windows, shows it at
// least as clearly as a solid ring (CTest runs this at scale 1 and 2).
class FocusVisible : public DialogFixture {
protected:
    // The control focused and then not, in its active window.
    static double Measure(QWidget* control, QWidget* elsewhere) {
        QWidget* window = control->window();
        // A control has the keyboard focus only while its window is active, so this must come
        // before the first grab.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, 5000));
        control->setFocus(Qt::OtherFocusReason);
        const QImage focused = control->grab().toImage();
        if (elsewhere != nullptr) {
            elsewhere->setFocus(Qt::OtherFocusReason);
        } else {
            control->clearFocus();
        }
        return ChangedShareOfPerimeter(focused, control->grab().toImage());
    }

    static void ExpectEveryControlShowsItsFocus(const CDialog& dialog) {
        std::vector<QWidget*> focusable;
        for (const DialogControl& control : dialog.dialogTemplate().controls) {
            QWidget* widget = dialog.GetDlgItem(control.id);
            if (widget != nullptr && widget->focusPolicy() != Qt::NoFocus) {
                focusable.push_back(widget);
            }
        }
        // Without this, a dialog whose controls were not found would pass with nothing measured.
        ASSERT_FALSE(focusable.empty());
        for (std::size_t i = 0; i < focusable.size(); ++i) {
            // The focus moves to the next control, and from the last to the first; a lone control
            // has it cleared instead.
            QWidget* other =
                focusable.size() > 1 ? focusable[(i + 1) % focusable.size()] : nullptr;
            const double share = Measure(focusable[i], other);
            std::printf("focus: %s control %s covers %.2f of its perimeter\n",
                        qPrintable(dialog.widget()->windowTitle()),
                        qPrintable(focusable[i]->objectName()), share);
            EXPECT_GE(share, 0.9) << focusable[i]->objectName().toStdString();
        }
    }
};

TEST_F(FocusVisible, ExitShowsItAtStartBeforeAnyKey) {
    QWidget* window = dlg.widget();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
    QWidget* exit = dlg.GetDlgItem(IDCANCEL);
    // The focus is checked, not set, since setting it here would hide a wrong start.
    ASSERT_TRUE(exit->hasFocus());
    const QImage atStart = exit->grab().toImage();
    exit->clearFocus();
    const double share = ChangedShareOfPerimeter(atStart, exit->grab().toImage());
    std::printf("focus: Exit at start covers %.2f of its perimeter\n", share);
    EXPECT_GE(share, 0.9);
}

TEST_F(FocusVisible, EveryControlOfTheCalculator) {
    ExpectEveryControlShowsItsFocus(dlg);
}

TEST_F(FocusVisible, TheButtonsOfTheHelpAndTheAboutBox) {
    CHelpDlg help(&dlg);
    help.Create();
    ExpectEveryControlShowsItsFocus(help);
    help.DestroyWindow();
    CAboutDlg about(&dlg);
    about.Create();
    ExpectEveryControlShowsItsFocus(about);
    about.DestroyWindow();
}

}  // namespace
