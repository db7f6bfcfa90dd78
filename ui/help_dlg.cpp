/*
 * Assembles the help text when the dialog opens and puts it in the edit box. Strings from the
 * table are joined with parts worked out by the help_numbers functions and with the help each
 * companion window supplies, so a row added to the companion table gets into the help by itself.
 * The button opens a modal About box over the help.
 */
#include "ui/help_dlg.h"

#include <array>
#include <string>

#include "res/dialogs.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/companion_windows.h"
#include "ui/help_numbers.h"

namespace {

const std::array kMessageMap{
    OnNotification(BN_CLICKED, IDC_HELP_ABOUT, &CHelpDlg::OnAbout),
};

}  // namespace

CHelpDlg::CHelpDlg(CWnd* parent) : CDialog(kHelpDialog, parent) {}

void CHelpDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_HELP_TEXT, m_editText);
}

std::span<const MessageMapEntry> CHelpDlg::GetMessageMap() const {
    return kMessageMap;
}

bool CHelpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CString text, shownValues, keys;
    text.LoadString(IDS_HELP_TEXT);
    shownValues.LoadString(IDS_HELP_SHOWN_VALUES);
    keys.LoadString(IDS_HELP_KEYS);
    std::string companions;
    for (const CompanionWindow& companion : CompanionWindows()) {
        companions += companion.help();
    }
    // The parts are joined with nothing between them, so each has to bring the line breaks it
    // needs.
    m_editText.SetWindowText((text.str() + HelpFactors() + HelpChains() + HelpExamples() +
                              shownValues.str() + HelpMaterialTable() + companions +
                              keys.str())
                                 .c_str());
    return true;
}

void CHelpDlg::OnAbout() {
    CAboutDlg dlgAbout(this);
    dlgAbout.DoModal();
}
