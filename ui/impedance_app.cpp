#include "ui/impedance_app.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "res/resource_table.h"
#include "res/version_info.h"
#include "ui/impedance_dlg.h"

CImpedanceApp theApp;

namespace {

constexpr const char* kUsage =
    "Usage: quenlix [--version | --help] [Qt options such as -platform or -style]\n"
    "Speed of a longitudinal wave in a bar and its driving point impedance.\n"
    "\n"
    "  --version  print the version and exit\n"
    "  --help     print this help and exit\n";

bool Has(std::span<const std::string_view> args, std::string_view option) {
    return std::find(args.begin(), args.end(), option) != args.end();
}

}  // namespace

CImpedanceApp::CImpedanceApp() : CWinApp(kDesktopId) {
    SetResourceTable(kApplicationResources);
}

std::optional<int> CImpedanceApp::AnswerCommandLine(
    std::span<const std::string_view> args) {
    if (Has(args, "--help")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (Has(args, "--version")) {
        const std::string text = std::string(VersionValue("InternalName")) + " " +
                                 std::string(kVersion) + "\n" +
                                 std::string(VersionValue("LegalCopyright")) + "\n";
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    return std::nullopt;
}

bool CImpedanceApp::InitInstance() {
    CImpedanceDlg dlg;
    dlg.DoModal();
    return false;
}
