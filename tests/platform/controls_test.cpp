#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "platform/qt/multiline_edit.h"
#include "platform/qt/value_edit.h"
#include "tests/platform/test_dialogs.h"

namespace {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { dlg.Create(); }
    void TearDown() override { dlg.DestroyWindow(); }

    static std::string Text(const CWnd& wnd) {
        CString text;
        wnd.GetWindowText(text);
        return text.str();
    }
    QStringList Entries() const {
        QStringList entries;
        auto* list = qobject_cast<QListWidget*>(dlg.GetDlgItem(IDC_TEST_LIST));
        for (int i = 0; i < list->count(); ++i) {
            entries << list->item(i)->text();
        }
        return entries;
    }

    RecordingDialog dlg;
};

TEST_F(ControlsTest, InsertStringPlacesEntriesWhereAsked) {
    EXPECT_EQ(dlg.m_list.InsertString(0, "b"), 0);
    EXPECT_EQ(dlg.m_list.InsertString(0, "a"), 0);
    EXPECT_EQ(dlg.m_list.InsertString(-1, "d"), 2);  // -1 appends
    EXPECT_EQ(dlg.m_list.InsertString(99, "e"), 3);  // past the end appends
    EXPECT_EQ(dlg.m_list.InsertString(2, "c"), 2);
    EXPECT_EQ(Entries(), (QStringList{"a", "b", "c", "d", "e"}));
}

TEST_F(ControlsTest, SetCurSelSelectsAndClearsWithoutNotifying) {
    for (const char* entry : {"zebra", "apple", "mango"}) {
        dlg.m_list.InsertString(-1, entry);
    }
    EXPECT_EQ(dlg.m_list.GetCurSel(), -1);
    dlg.m_list.SetCurSel(2);
    EXPECT_EQ(dlg.m_list.GetCurSel(), 2);
    EXPECT_EQ(Entries(), (QStringList{"zebra", "apple", "mango"}));  // never sorted
    dlg.m_list.SetCurSel(-1);
    EXPECT_EQ(dlg.m_list.GetCurSel(), -1);
    EXPECT_TRUE(dlg.notified.empty());
}

TEST_F(ControlsTest, MultiLineBoxKeepsLineEndsAndShowsLines) {
    const char* const text = " first \r\n\r\n second \r\nthird";
    dlg.m_box.SetWindowText(text);
    EXPECT_EQ(Text(dlg.m_box), text);
    auto* box = qobject_cast<MultiLineEdit*>(dlg.GetDlgItem(IDC_TEST_BOX));
    box->grab();  // painting shows the latest text
    EXPECT_EQ(box->toPlainText(), QStringLiteral(" first \n\n second \nthird"));
    EXPECT_EQ(box->document()->blockCount(), 4);
}

TEST_F(ControlsTest, SingleLineBoxTextRoundTripsAndNotifiesOnce) {
    dlg.m_edit.SetWindowText("  12.5e3 psi ");
    EXPECT_EQ(Text(dlg.m_edit), "  12.5e3 psi ");
    dlg.m_edit.SetWindowText("  12.5e3 psi ");  // unchanged: no notification
    EXPECT_EQ(dlg.notified, (std::vector<int>{IDC_TEST_EDIT}));
}

TEST_F(ControlsTest, WindowTextOfTheDialogIsItsCaption) {
    EXPECT_EQ(Text(dlg), "Test dialog");
    dlg.SetWindowText("Renamed \xc3\xa9");
    EXPECT_EQ(Text(dlg), "Renamed \xc3\xa9");
}

}  // namespace

namespace {

class ValueBoxUndo : public ControlsTest {
protected:
    ValueEdit* Box() const {
        return qobject_cast<ValueEdit*>(dlg.GetDlgItem(IDC_TEST_EDIT));
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Box(), static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(ValueBoxUndo, CtrlZUndoesTheLastEditAndASecondRedoesIt) {
    QTest::keyClicks(Box(), QStringLiteral("13"));
    Key(Qt::Key_Left);
    QTest::keyClicks(Box(), QStringLiteral("2"));
    EXPECT_EQ(Box()->text(), "123");
    EXPECT_EQ(Box()->cursorPosition(), 2);  // dropping Qt's history keeps the cursor
    dlg.notified.clear();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(dlg.m_edit), "13");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(dlg.m_edit), "123");
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);  // redo after an undo
    EXPECT_EQ(Text(dlg.m_edit), "123");
    Key(Qt::Key_Y, Qt::ControlModifier);  // nothing undone: nothing to redo
    EXPECT_EQ(Text(dlg.m_edit), "123");
    EXPECT_EQ(dlg.notified.size(), 4u);  // each swap is a change like any edit
}

TEST_F(ValueBoxUndo, AProgramWriteClearsTheUndoLevel) {
    QTest::keyClicks(Box(), QStringLiteral("7"));
    dlg.m_edit.SetWindowText("1e7");
    EXPECT_FALSE(Box()->canUndo());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(dlg.m_edit), "1e7");
}

// However much is pasted, the box keeps one earlier text and Qt keeps none: a few
// pastes near the box's limit show a history that grows with each.
TEST_F(ValueBoxUndo, StaysBoundedOverLargePastes) {
    QClipboard* clipboard = QApplication::clipboard();
    for (int i = 0; i < 4; ++i) {
        clipboard->setText(QString(30000, QChar(u'0' + i)));
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_FALSE(Box()->isUndoAvailable()) << "Qt kept a history at paste " << i;
        ASSERT_TRUE(Box()->canUndo());
    }
    EXPECT_EQ(Box()->text(), QString(30000, u'3'));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Box()->text(), QString(30000, u'2'));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Box()->text(), QString(30000, u'3'));
}

TEST_F(ValueBoxUndo, ContextMenuOffersTheSameUndo) {
    QTest::keyClicks(Box(), QStringLiteral("45"));
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                            Box()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(Box(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* undo = menu->findChild<QAction*>(QStringLiteral("edit-undo"));
    QAction* redo = menu->findChild<QAction*>(QStringLiteral("edit-redo"));
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undo->trigger();
    menu->close();
    EXPECT_EQ(Text(dlg.m_edit), "4");
}

}  // namespace

namespace {

// A result box stores each write at once, and lays it out only when it is shown.
class ResultBox : public ControlsTest {
protected:
    MultiLineEdit* Box() const {
        return qobject_cast<MultiLineEdit*>(dlg.GetDlgItem(IDC_TEST_BOX));
    }
    // What the box shows, as it would be on the screen.
    static QImage Picture(QWidget* widget) { return widget->grab().toImage(); }
};

TEST_F(ResultBox, GetWindowTextIsTheLastWriteAtEveryMoment) {
    std::vector<std::string> seen;
    QObject::connect(Box(), &MultiLineEdit::rawTextChanged,
                     [&] { seen.push_back(Text(dlg.m_box)); });
    for (const char* text : {" ", "   1.965e+05 in/sec \r\n", " ", "a\r\nb"}) {
        dlg.m_box.SetWindowText(text);
        EXPECT_EQ(Text(dlg.m_box), text);
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{" ", "   1.965e+05 in/sec \r\n", " ", "a\r\nb"}));
}

TEST_F(ResultBox, PaintsTheLastTextWritten) {
    dlg.m_box.SetWindowText(" ");
    dlg.m_box.SetWindowText(" 101.8 lbf sec/in \r\n 1.783e+04 N sec/m ");
    RecordingDialog direct;
    direct.Create();
    direct.m_box.SetWindowText(" 101.8 lbf sec/in \r\n 1.783e+04 N sec/m ");
    const QImage shown = Picture(Box());
    EXPECT_EQ(shown, Picture(direct.GetDlgItem(IDC_TEST_BOX)));
    direct.m_box.SetWindowText(" 50.9 lbf sec/in ");
    EXPECT_NE(shown, Picture(direct.GetDlgItem(IDC_TEST_BOX)));
    direct.DestroyWindow();
}

// A new result with the same lines as the last one replaces only the lines that
// differ; what is painted is still exactly the new text.
TEST_F(ResultBox, ReplacingSomeLinesPaintsTheWholeNewText) {
    const char* const later =
        "Center \r\n\r\n   1.018e+08 lbf \r\nEdge \r\n    5.09e+07 lbf ";
    dlg.m_box.SetWindowText(
        "Center \r\n\r\n       101.8 lbf \r\nEdge \r\n        50.9 lbf ");
    Box()->grab();
    dlg.m_box.SetWindowText(later);
    RecordingDialog direct;
    direct.Create();
    direct.m_box.SetWindowText(later);
    EXPECT_EQ(Picture(Box()), Picture(direct.GetDlgItem(IDC_TEST_BOX)));
    EXPECT_EQ(Box()->toPlainText(),
              "Center \n\n   1.018e+08 lbf \nEdge \n    5.09e+07 lbf ");
    direct.DestroyWindow();
}

TEST_F(ResultBox, TheSameTextCostsNothing) {
    dlg.m_box.SetWindowText("  4990 m/sec ");
    Box()->grab();
    const int revision = Box()->document()->revision();
    int notified = 0;
    QObject::connect(Box(), &MultiLineEdit::rawTextChanged, [&] { ++notified; });
    dlg.m_box.SetWindowText("  4990 m/sec ");
    Box()->grab();
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(Box()->document()->revision(), revision);
}

// A selection stays while the text stays; a new result replaces the text, and with
// it the selection, as setting a box's text always has.
TEST_F(ResultBox, ANewResultClearsTheSelectionAndTheSameKeepsIt) {
    dlg.m_box.SetWindowText(" 101.8 lbf sec/in ");
    QTest::keyClick(Box(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Box()->textCursor().selectedText(), " 101.8 lbf sec/in ");
    dlg.m_box.SetWindowText(" 101.8 lbf sec/in ");
    EXPECT_EQ(Box()->textCursor().selectedText(), " 101.8 lbf sec/in ");
    dlg.m_box.SetWindowText(" 203.6 lbf sec/in ");
    QTest::keyClick(Box(), Qt::Key_C, Qt::ControlModifier);  // the user acts: shown now
    EXPECT_EQ(Box()->toPlainText(), " 203.6 lbf sec/in ");
    EXPECT_FALSE(Box()->textCursor().hasSelection());
}

}  // namespace

namespace {

// A new result is read from its first line, as a box given a new text always is,
// wherever the user left the cursor and the view in the old one.
class ResultBoxView : public ResultBox {
protected:
    static std::string Lines(const char* word) {
        std::string text;
        for (int line = 0; line < 12; ++line) {
            text += std::string(word) + " " + std::to_string(line) + " \r\n";
        }
        return text;
    }
};

TEST_F(ResultBoxView, ANewResultShowsItsFirstLineWithTheCursorAtTheStart) {
    dlg.m_box.SetWindowText(Lines("old").c_str());
    Box()->grab();
    Box()->setFocus();
    QTest::keyClick(Box(), Qt::Key_End, Qt::ControlModifier);
    ASSERT_GT(Box()->verticalScrollBar()->value(), 0) << "the old text scrolled";
    dlg.m_box.SetWindowText(Lines("new").c_str());  // as many lines: some replaced
    Box()->grab();
    EXPECT_EQ(Box()->textCursor().position(), 0);
    EXPECT_EQ(Box()->verticalScrollBar()->value(), 0);  // the first line at the top
    EXPECT_EQ(Box()->horizontalScrollBar()->value(), 0);
}

}  // namespace
