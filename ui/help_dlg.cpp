#include "ui/help_dlg.h"

#include <array>
#include <string>

#include "calc/materials.h"
#include "calc/number_text.h"
#include "calc/result_texts.h"
#include "calc/text/printf_format.h"
#include "calc/units.h"
#include "platform/translation.h"
#include "res/dialogs.h"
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
    CString text, shownValues, response, keys;
    text.LoadString(IDS_HELP_TEXT);
    shownValues.LoadString(IDS_HELP_SHOWN_VALUES);
    response.LoadString(IDS_HELP_RESPONSE);
    keys.LoadString(IDS_HELP_KEYS);
    m_editText.SetWindowText((text.str() + Factors() + shownValues.str() +
                              MaterialTable() + response.str() + keys.str())
                                 .c_str());
    return true;
}

// The factors as calc holds them.
std::string CHelpDlg::Factors() {
    CString format, text;
    format.LoadString(IDS_HELP_FACTORS);
    const std::string gravity = ShortestText(GRAVITY_IN_PER_SEC2);
    text.Format(format.GetString(), ShortestText(PA_PER_PSI).c_str(),
                ShortestText(KGM3_PER_LBMIN3).c_str(), gravity.c_str(), gravity.c_str(),
                ShortestText(LBF_PER_N).c_str(), Sprintf("%.7g", N_PER_LBF).c_str(),
                ShortestText(M_PER_IN).c_str(), ShortestText(M_PER_FT).c_str());
    return text.str();
}

// Each library material's values in both unit systems, as the value boxes show them.
std::string CHelpDlg::MaterialTable() {
    std::string table;
    CString line, text;
    line.LoadString(IDS_HELP_MATERIAL_LINE);
    for (std::size_t i = 0; i < kLibraryMaterials.size(); ++i) {
        const Material& material = kLibraryMaterials[i];
        const auto shown = [](double value) {
            std::string text = MaterialValueText(value);
            return text.substr(text.find_first_not_of(' '));
        };
        const std::string name =
            Translated("Materials", MaterialName(static_cast<int>(i)));
        text.Format(line.GetString(), name.c_str(), shown(material.modulusPsi).c_str(),
                    shown(PascalsFromPsi(material.modulusPsi)).c_str(),
                    shown(material.densityLbmIn3).c_str(),
                    shown(KilogramsPerCubicMetre(material.densityLbmIn3)).c_str());
        table += text.str();
    }
    return table;
}

void CHelpDlg::OnAbout() {
    CAboutDlg dlgAbout(this);
    dlgAbout.DoModal();
}
