/*
 * Types an area of 1 with the start material, copies results out of the result boxes and compares
 * the clipboard. A double-click must select a whole number, exponent and point included, while a
 * double-click on a word and Ctrl+A keep a text box's usual behaviour. The last fixture copies
 * both boxes at once, by Ctrl+Shift+C or by the last context menu entry. The clipboard outlives
 * each step, so leftover text could satisfy the next one; hence the calls to clear().
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "res/resource.h"
#include "tests/case_name.h"
#include "tests/popup_helpers.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/expected_texts.h"
#include "tests/ui/user_actions.h"

namespace {

struct CopyCase {
    const char* name;
    int boxId;
    const char* number;
    int occurrence;  // which appearance of the number in the box, from 0
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

class CopyOneNumber : public DialogFixture,
                      public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyOneNumber, DoubleClickSelectsTheWholeNumberAndCtrlCCopiesIt) {
    const CopyCase& c = GetParam();
    Type(dlg, IDC_AREA, "1");
    auto* box = qobject_cast<QPlainTextEdit*>(dlg.GetDlgItem(c.boxId));
    box->grab();  // shown, as on the screen
    const QString text = box->toPlainText();
    // Starting at -1 makes the first search begin at index 0; an occurrence of 1 would search
    // again from one past the first hit.
    qsizetype at = -1;
    for (int seen = 0; seen <= c.occurrence; ++seen) {
        at = text.indexOf(QString::fromUtf8(c.number), at + 1);
    }
    ASSERT_GE(at, 0) << c.number;
    // In the middle of the number, at its point or sign where it has one.
    DoubleClickInside(box, static_cast<int>(at + std::strlen(c.number) / 2));
    EXPECT_EQ(box->textCursor().selectedText(), c.number);
    QApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, CopyOneNumber,
    ::testing::Values(CopyCase{"SpeedWithExponent", IDC_SPEED, "1.965e+05", 0},
                      CopyCase{"SpeedWhole", IDC_SPEED, "4990", 0},
                      CopyCase{"CenterWithPoint", IDC_IMPEDANCE, "101.8", 0},
                      CopyCase{"CenterSiWithExponent", IDC_IMPEDANCE, "1.783e+04", 0},
                      CopyCase{"EdgeSiWhole", IDC_IMPEDANCE, "8914", 0}),
    CaseName());

class ResultBoxSelection : public DialogFixture {};

TEST_F(ResultBoxSelection, DoubleClickOnAWordAndSelectAllWorkAsBefore) {
    Type(dlg, IDC_AREA, "1");
    auto* box = qobject_cast<QPlainTextEdit*>(dlg.GetDlgItem(IDC_IMPEDANCE));
    box->grab();
    QTextCursor cursor(box->document()->findBlockByNumber(0));
    // Position 2 lies between "Ce" and "nter", so the double-click lands inside the first word.
    cursor.setPosition(2);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {},
                       box->cursorRect(cursor).center());
    EXPECT_EQ(box->textCursor().selectedText(), "Center");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Center Excitation \n\n       101.8 lbf sec/in \n   1.783e+04 N sec/m \n\n"
              "Edge Excitation \n\n        50.9 lbf sec/in \n        8914 N sec/m ");
}

}  // namespace

namespace {

// Both results at once, as the boxes show them, joined by newlines: by the key from
// any control, or from a result box's context menu.
class CopyAllResults : public DialogFixture {
protected:
    static QString Expected() {
        // The expected texts carry \r\n, as the dialog's window text does, but the clipboard text
        // has bare newlines.
        return QString::fromUtf8(kAluminumSpeed).remove(u'\r') + u'\n' +
               QString::fromUtf8(kAluminumOneSquareInch).remove(u'\r');
    }
};

TEST_F(CopyAllResults, ByTheKeyFromAnyControl) {
    Type(dlg, IDC_AREA, "1");
    // A value box, a list, a result box and the button: a control that kept the key for itself
    // would fail here.
    for (const int id : {IDC_AREA, IDC_MATERIAL, IDC_SPEED, IDCANCEL}) {
        QApplication::clipboard()->clear();
        dlg.widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.widget(), 5000));
        dlg.GetDlgItem(id)->setFocus();
        QTest::keyClick(dlg.GetDlgItem(id), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), Expected()) << id;
    }
}

TEST_F(CopyAllResults, FromAResultBoxsContextMenu) {
    Type(dlg, IDC_AREA, "1");
    QApplication::clipboard()->clear();
    QWidget* box = dlg.GetDlgItem(IDC_IMPEDANCE);
    // Qt gives a scroll area's viewport this object name. A mouse's context menu event reaches the
    // viewport first, so the event is sent there.
    QWidget* inside = box->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            inside->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(inside, &click);
    // sendEvent returns only after the handler has run, so the menu must be an open popup by now;
    // one run in its own event loop would block above.
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ActionTexts(menu).last(), "Copy &All Results");
    Choose(menu, menu->actions().last());
    EXPECT_EQ(QApplication::clipboard()->text(), Expected());
}

}  // namespace
