#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <string>

#include "res/resource.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/expected_last_line.h"
#include "tests/ui/user_actions.h"

namespace {

// The calculator on the screen, its impedance box's text followed everywhere a user
// meets it. (tests/ui/last_line_display_test.cpp hears it as a screen reader does.)
class ALastLineThatChanges : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        box = qobject_cast<QPlainTextEdit*>(dlg.GetDlgItem(IDC_IMPEDANCE));
        box->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box->window(), 5000));
    }

    // What the box shows once painted, what Ctrl+A and Ctrl+C in it and Copy All
    // Results copy, and what an assistive technology reads from it.
    void ExpectEverywhere(const char* impedance) const {
        box->grab();
        EXPECT_EQ(box->toPlainText().toStdString(), impedance) << "on the screen";
        box->setFocus();
        QApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), impedance)
            << "selected whole and copied";
        QApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
                  std::string(kSpeedAsCopied) + "\n" + impedance)
            << "in a copy";
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(box)->textInterface();
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), impedance)
            << "read aloud";
    }

    QPlainTextEdit* box = nullptr;
};

TEST_F(ALastLineThatChanges, IsShownCopiedAndReadNew) {
    Type(dlg, IDC_AREA, "1.0002");
    ExpectEverywhere(kImpedanceAt10002);
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_Backspace);
    Type(dlg, IDC_AREA, "3");
    ExpectEverywhere(kImpedanceAt10003);
}

}  // namespace
