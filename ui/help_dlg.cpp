#include "ui/help_dlg.h"

#include <array>
#include <string>

#include "res/dialogs.h"
#include "res/help_text.h"
#include "res/resource.h"
#include "ui/about_dlg.h"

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
    m_editText.SetWindowText(std::string(kHelpText).c_str());
    return true;
}

void CHelpDlg::OnAbout() {
    CAboutDlg dlgAbout(this);
    dlgAbout.DoModal();
}
