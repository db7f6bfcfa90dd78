#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <string>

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
    auto* box = qobject_cast<QPlainTextEdit*>(dlg.GetDlgItem(IDC_TEST_BOX));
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
