/*
 * Gives tests two small dialog templates and a dialog that writes each OK, Cancel, system command
 * and control change into a vector. The control numbers tie it together: the templates create
 * controls under them, DoDataExchange attaches the members by them, and the message map routes
 * notifications by them.
 */
#pragma once

#include <array>
#include <vector>

#include "platform/dialog.h"
#include "platform/edit.h"
#include "platform/listbox.h"

// Small templates of the platform tests' own, and a dialog that records what reaches
// its handlers instead of ending.
inline constexpr int IDC_TEST_EDIT = 10;
inline constexpr int IDC_TEST_LIST = 11;
inline constexpr int IDC_TEST_BOX = 12;
inline constexpr int IDC_TEST_OTHER_BUTTON = 13;

// The array's type and length are deduced from its entries, so each one has to spell out
// DialogControl. Cancel is the default button here, not OK.
inline constexpr std::array kTestControls{
    DialogControl{IDC_TEST_EDIT, ControlKind::Edit, 4, 4, 40, 12, {}, ctl::TabStop},
    DialogControl{IDC_TEST_LIST, ControlKind::ListBox, 4, 20, 40, 30, {}, ctl::TabStop},
    DialogControl{IDC_TEST_BOX,
                  ControlKind::Edit,
                  50,
                  4,
                  60,
                  30,
                  {},
                  ctl::TabStop | ctl::MultiLine | ctl::ReadOnly,
                  {},
                  "line one \r\nline two "},
    DialogControl{IDOK, ControlKind::PushButton, 50, 40, 30, 12, "OK", ctl::TabStop},
    DialogControl{IDCANCEL, ControlKind::DefPushButton, 84, 40, 30, 12, "Cancel",
                  ctl::TabStop},
};

// The same controls without a default button.
inline constexpr std::array kNoDefaultControls{
    kTestControls[0],
    kTestControls[1],
    kTestControls[2],
    DialogControl{IDCANCEL, ControlKind::PushButton, 84, 40, 30, 12, "Cancel",
                  ctl::TabStop},
};

inline constexpr DialogTemplate kTestDialog{
    1,
    120,
    60,
    "Test dialog",
    9,
    wnd::Caption | wnd::SystemMenu | wnd::MinimizeBox,
    kTestControls};
// Its controls leave out IDOK as well, so the one button is a plain IDCANCEL.
inline constexpr DialogTemplate kNoDefaultDialog{
    2, 120, 60, "No default", 9, wnd::Caption | wnd::SystemMenu, kNoDefaultControls};

class RecordingDialog : public CDialog {
public:
    explicit RecordingDialog(const DialogTemplate& dialogTemplate = kTestDialog)
        : CDialog(dialogTemplate) {}

    // The base class handler is not called, so the same dialog can take several presses, each
    // adding an entry.
    void OnOK() override { ended.push_back(IDOK); }
    void OnCancel() override { ended.push_back(IDCANCEL); }
    void OnSysCommand(unsigned id, long) override {
        sysCommands.push_back(id);
        // The number is recorded either way; the flag decides whether the command also goes on to
        // the default handling.
        if (carryOutSysCommands) {
            Default();
        }
    }

    void OnEditChanged() { notified.push_back(IDC_TEST_EDIT); }
    void OnListChanged() { notified.push_back(IDC_TEST_LIST); }

    // Entries stay in order of arrival and nothing here clears them: OK, then Cancel, leaves
    // {IDOK, IDCANCEL}.
    std::vector<int> ended;
    std::vector<unsigned> sysCommands;
    std::vector<int> notified;
    bool carryOutSysCommands = false;

    CEdit m_edit;
    CListBox m_list;
    CEdit m_box;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_TEST_EDIT, m_edit);
        DDX_Control(pDX, IDC_TEST_LIST, m_list);
        DDX_Control(pDX, IDC_TEST_BOX, m_box);
    }
    std::span<const MessageMapEntry> GetMessageMap() const override {
        // Static because the returned span refers to the array after the call; the entries hold
        // member pointers, not objects, so one map serves every instance.
        static const std::array map{
            OnNotification(EN_CHANGE, IDC_TEST_EDIT, &RecordingDialog::OnEditChanged),
            OnNotification(LBN_SELCHANGE, IDC_TEST_LIST, &RecordingDialog::OnListChanged),
        };
        return map;
    }
};
