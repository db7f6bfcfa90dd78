/*
 * Drives a RecordingDialog with simulated keys, clicks and direct calls, then compares the lists
 * it keeps of what reached it: notified, sysCommands and ended. The fixture tests share one dialog
 * type but create their own window, which TearDown destroys. The parameterised tests build a local
 * dialog instead, because the template changes from case to case. Window menu tests register a
 * callback for the popup first and press Alt+Space second, so the callback is in place when the
 * menu appears.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "platform/system_command.h"
#include "tests/case_name.h"
#include "tests/platform/test_dialogs.h"
#include "tests/popup_helpers.h"

namespace {

class PlatformDialog : public ::testing::Test {
protected:
    // Only the destruction is shared: a test has to call dlg.Create() itself before it looks up a
    // control.
    void TearDown() override { dlg.DestroyWindow(); }

    // Opens the window menu with Alt+Space and chooses the entry with that text.
    void ChooseFromWindowMenu(const QString& text) {
        // The callback holds its own copy of the text, so it does not depend on the caller's
        // string.
        WhenOpened(QApplication::activePopupWidget, [text](QWidget* popup) {
            for (QAction* action : popup->actions()) {
                if (action->text() == text) {
                    Choose(popup, action);
                    return;
                }
            }
            // Reached only when no entry matched, since a match returns from the loop. Closing the
            // popup keeps it from staying open after the failure.
            ADD_FAILURE() << "no entry " << text.toStdString();
            popup->close();
        });
        QTest::keyClick(dlg.GetDlgItem(IDC_TEST_EDIT), Qt::Key_Space, Qt::AltModifier);
    }

    RecordingDialog dlg;
};

TEST_F(PlatformDialog, MessageMapSendsEachNotificationToItsHandlerOnly) {
    dlg.Create();
    dlg.OnNotify(IDC_TEST_LIST, LBN_SELCHANGE);
    dlg.OnNotify(IDC_TEST_EDIT, EN_CHANGE);
    // The control ID and the notification code must both match: this control is in the map, but
    // with EN_CHANGE.
    dlg.OnNotify(IDC_TEST_EDIT, LBN_SELCHANGE);  // not in the map
    dlg.OnNotify(IDC_TEST_BOX, EN_CHANGE);       // not in the map
    EXPECT_EQ(dlg.notified, (std::vector<int>{IDC_TEST_LIST, IDC_TEST_EDIT}));
}

TEST_F(PlatformDialog, UserSelectionReachesTheHandler) {
    dlg.Create();
    dlg.m_list.InsertString(-1, "one");
    dlg.m_list.InsertString(-1, "two");
    auto* list = qobject_cast<QListWidget*>(dlg.GetDlgItem(IDC_TEST_LIST));
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list itself. Item 1 is the second entry, "two".
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(dlg.notified, (std::vector<int>{IDC_TEST_LIST}));
    EXPECT_EQ(dlg.m_list.GetCurSel(), 1);
}

// Default() inside the handler carries out the window's own handling of the command
// being dispatched; without it the window stays as it is.
TEST_F(PlatformDialog, DefaultInsideAHandlerCarriesOutTheCommand) {
    dlg.Create();
    ChooseFromWindowMenu(QStringLiteral("Mi&nimize"));
    EXPECT_EQ(dlg.sysCommands, (std::vector<unsigned>{SC_MINIMIZE}));
    // The handler records the command in either mode, so the record alone does not show that the
    // window acted on it. The window state is checked as well.
    EXPECT_FALSE(dlg.widget()->isMinimized());

    dlg.carryOutSysCommands = true;
    ChooseFromWindowMenu(QStringLiteral("Mi&nimize"));
    // The list is not cleared between the two choices, so the second adds to the first.
    EXPECT_EQ(dlg.sysCommands, (std::vector<unsigned>{SC_MINIMIZE, SC_MINIMIZE}));
    EXPECT_TRUE(dlg.widget()->isMinimized());
}

TEST_F(PlatformDialog, DefaultOutsideAnyHandlerDoesNothing) {
    dlg.Create();
    dlg.carryOutSysCommands = true;
    dlg.OnSysCommand(SC_MINIMIZE, 0);  // called directly: no window handling to run
    EXPECT_FALSE(dlg.widget()->isMinimized());
}

// The control focusId names gets the focus and the key; ended is the one command the dialog must
// then end with.
struct EnterCase {
    const char* name;
    const DialogTemplate* dialogTemplate;
    int focusId;
    Qt::Key key;
    int ended;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be printed
// as raw bytes.
void PrintTo(const EnterCase& c, std::ostream* os) {
    *os << c.name;
}

class EnterAndEscape : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterAndEscape, EndTheDialogThroughTheRightCommand) {
    const EnterCase& c = GetParam();
    RecordingDialog dlg(*c.dialogTemplate);
    dlg.Create();
    QWidget* target = dlg.GetDlgItem(c.focusId);
    target->setFocus();
    QTest::keyClick(target, c.key);
    // Comparing the whole list also catches a key handled twice, by the button and again by the
    // dialog, which would leave two entries.
    EXPECT_EQ(dlg.ended, (std::vector<int>{c.ended}));
    dlg.DestroyWindow();
}

// In kTestDialog the default button is IDCANCEL, so Enter in the edit box gives IDCANCEL, while
// Enter on the focused IDOK button gives IDOK: focus wins over the default. Qt::Key_Return is the
// main Enter key and Qt::Key_Enter the keypad's.
INSTANTIATE_TEST_SUITE_P(
    Keys, EnterAndEscape,
    ::testing::Values(EnterCase{"EnterPressesTheDefaultButton", &kTestDialog,
                                IDC_TEST_EDIT, Qt::Key_Return, IDCANCEL},
                      EnterCase{"EnterWithoutDefaultButtonIsOk", &kNoDefaultDialog,
                                IDC_TEST_EDIT, Qt::Key_Return, IDOK},
                      EnterCase{"KeypadEnterWithoutDefaultButtonIsOk", &kNoDefaultDialog,
                                IDC_TEST_LIST, Qt::Key_Enter, IDOK},
                      EnterCase{"EnterOnAFocusedButtonPressesIt", &kTestDialog, IDOK,
                                Qt::Key_Return, IDOK},
                      EnterCase{"EnterOnTheFocusedDefaultButton", &kTestDialog, IDCANCEL,
                                Qt::Key_Return, IDCANCEL},
                      EnterCase{"EscapeCancels", &kTestDialog, IDC_TEST_BOX,
                                Qt::Key_Escape, IDCANCEL}),
    CaseName());

struct MenuCase {
    const char* name;
    unsigned style;
    QStringList entries;
};

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(WindowMenu, OffersWhatTheFrameCanDo) {
    const MenuCase& c = GetParam();
    // Only the style differs between cases; the controls are those of the ordinary test dialog, so
    // the edit box is there to receive Alt+Space.
    const DialogTemplate styled{3, 120, 60, "Styled", 9, c.style, kTestControls};
    RecordingDialog dlg(styled);
    dlg.Create();
    QStringList shown;
    const CMenu* menu = dlg.GetSystemMenu(false);
    // With no system menu no key is sent and shown stays empty, which is what NoSystemMenu
    // expects. In the other cases a null menu fails the comparison.
    if (menu != nullptr) {
        // The callback fills shown by reference and the comparison follows the key press directly,
        // so it must have run by then.
        WhenOpened(QApplication::activePopupWidget, [&](QWidget* popup) {
            shown = ActionTexts(popup);
            popup->close();
        });
        QTest::keyClick(dlg.GetDlgItem(IDC_TEST_EDIT), Qt::Key_Space, Qt::AltModifier);
    }
    EXPECT_EQ(shown, c.entries);
    dlg.DestroyWindow();
}

// Either box brings in "&Restore", while "Mi&nimize" and "Ma&ximize" each need their own style
// bit.
INSTANTIATE_TEST_SUITE_P(
    Styles, WindowMenu,
    ::testing::Values(
        MenuCase{"NoSystemMenu", wnd::Caption, {}},
        MenuCase{"SystemMenuOnly",
                 wnd::Caption | wnd::SystemMenu,
                 {"&Move", "&Size", "-", "&Close\tAlt+F4"}},
        MenuCase{"MinimizeBox",
                 wnd::Caption | wnd::SystemMenu | wnd::MinimizeBox,
                 {"&Restore", "&Move", "&Size", "Mi&nimize", "-", "&Close\tAlt+F4"}},
        MenuCase{"MaximizeBox",
                 wnd::Caption | wnd::SystemMenu | wnd::MaximizeBox,
                 {"&Restore", "&Move", "&Size", "Ma&ximize", "-", "&Close\tAlt+F4"}},
        MenuCase{"BothBoxes",
                 wnd::Caption | wnd::SystemMenu | wnd::MinimizeBox | wnd::MaximizeBox,
                 {"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "-",
                  "&Close\tAlt+F4"}}),
    CaseName());

}  // namespace
