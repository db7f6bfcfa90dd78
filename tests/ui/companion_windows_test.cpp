/*
 * Opens each companion window through the dialog's system command and through the row's own key,
 * then counts the calculator's visible top-level children. The parameter is an index into
 * CompanionWindows(), so a new row is tested without a change here. A last test sends the command
 * one step past the table and expects no window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QWidget>

#include "res/resource.h"
#include "tests/ui/dialog_fixture.h"
#include "ui/companion_windows.h"

// Every row of the companion table reaches its window the same way from the window
// menu and from its key, and the calculator opens each once.
class CompanionWindowsTest : public DialogFixture,
                             public ::testing::WithParamInterface<int> {
protected:
    const CompanionWindow& Row() const { return CompanionWindows()[GetParam()]; }

    // The calculator's top-level children that are shown: its companion windows.
    QWidgetList ShownCompanions() const {
        QWidgetList shown;
        // findChildren searches the whole tree, so isWindow() is what keeps the dialog's ordinary
        // controls out.
        for (QWidget* child : dlg.widget()->findChildren<QWidget*>()) {
            if (child->isWindow() && child->isVisible()) {
                shown << child;
            }
        }
        return shown;
    }

    void PressKey() const {
        const QKeySequence key(QString::fromLatin1(Row().key),
                               QKeySequence::PortableText);
        // Only the first combination of the sequence is sent, so a key made of several strokes
        // would not be completed.
        const QKeyCombination combination = key[0];
        QTest::keyClick(dlg.GetDlgItem(IDC_AREA), combination.key(),
                        combination.keyboardModifiers());
    }
};

TEST_P(CompanionWindowsTest, MenuEntryAndKeyOpenOneWindow) {
    // Commands lie 0x10 apart, since Windows reserves the low four bits of a system command: row 2
    // is IDM_COMPANION_FIRST + 0x20.
    dlg.OnSysCommand(IDM_COMPANION_FIRST + 0x10 * GetParam(), 0);
    const QWidgetList opened = ShownCompanions();
    ASSERT_EQ(opened.size(), 1);
    PressKey();
    dlg.OnSysCommand(IDM_COMPANION_FIRST + 0x10 * GetParam(), 0);
    // Comparing the widget pointers also catches a window that was replaced, which a count of one
    // would miss.
    EXPECT_EQ(ShownCompanions(), opened);
}

TEST_P(CompanionWindowsTest, KeyOpensItAlone) {
    dlg.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.widget(), 5000));
    PressKey();
    EXPECT_EQ(ShownCompanions().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, CompanionWindowsTest,
                         ::testing::Range(0,
                                          static_cast<int>(CompanionWindows().size())));

TEST_F(DialogFixture, WindowMenuCommandPastTheTableOpensNothing) {
    const int past =
        IDM_COMPANION_FIRST + 0x10 * static_cast<int>(CompanionWindows().size());
    dlg.OnSysCommand(past, 0);
    for (QWidget* child : dlg.widget()->findChildren<QWidget*>()) {
        EXPECT_FALSE(child->isWindow() && child->isVisible())
            << child->objectName().toStdString();
    }
}
