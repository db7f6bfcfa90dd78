#include <gtest/gtest.h>

#include <QWidget>
#include <typeinfo>

#include "tests/platform/test_dialogs.h"

namespace {

class OtherDialog : public CDialog {
public:
    OtherDialog() : CDialog(kTestDialog) {}
    void OnChange() { ++calls; }
    int calls = 0;
};

TEST(CheckedPlumbing, AHandlerOfAnotherDialogClassIsRefused) {
    RecordingDialog dlg;
    const MessageMapEntry entry =
        OnNotification(EN_CHANGE, IDC_TEST_EDIT, &OtherDialog::OnChange);
    EXPECT_THROW(entry.handler(dlg), std::bad_cast);
}

// The ID is the key, not a widget's name: renaming a control loses nothing, and a
// widget that merely carries an ID as its name is no control.
TEST(CheckedPlumbing, AControlIsFoundByItsIdAlone) {
    RecordingDialog dlg;
    dlg.Create();
    QWidget* edit = dlg.GetDlgItem(IDC_TEST_EDIT);
    ASSERT_NE(edit, nullptr);
    edit->setObjectName(QStringLiteral("renamed"));
    auto* impostor = new QWidget(dlg.widget());
    impostor->setObjectName(QString::number(IDC_TEST_OTHER_BUTTON));
    EXPECT_EQ(dlg.GetDlgItem(IDC_TEST_EDIT), edit);
    EXPECT_EQ(dlg.GetDlgItem(IDC_TEST_OTHER_BUTTON), nullptr);
    EXPECT_EQ(dlg.m_edit.GetDlgCtrlID(), IDC_TEST_EDIT);
    dlg.DestroyWindow();
}

class CheckedPlumbingDeathTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef QT_NO_DEBUG
        GTEST_SKIP() << "a release build compiles its assertions out";
#endif
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(CheckedPlumbingDeathTest, AListBoundToAValueBoxFailsAnAssertion) {
    EXPECT_DEATH(
        {
            RecordingDialog dlg;
            dlg.Create();
            CListBox wrong;
            wrong.Attach(dlg.GetDlgItem(IDC_TEST_EDIT), IDC_TEST_EDIT);
            wrong.GetCurSel();
        },
        "another kind");
}

// A widget not made from a template once counted as a window, its text the caption.
TEST_F(CheckedPlumbingDeathTest, AWidgetMadeAsNoControlFailsAnAssertion) {
    EXPECT_DEATH(
        {
            QWidget window;
            CEdit stranger;
            stranger.Attach(new QWidget(&window), 5);
            stranger.SetWindowText("text");
        },
        "made as no control");
}

}  // namespace
