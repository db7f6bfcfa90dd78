/*
 * Starts the calculator and answers the options that need no window. Constructing the global
 * theApp sets the resource table, so it is in place before InitInstance builds the dialog.
 * AnswerCommandLine gives an exit code when it has dealt with the arguments and nullopt when the
 * program should go on to its window.
 */
#include "ui/impedance_app.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "calc/text/quoted.h"
#include "platform/app/startup.h"
#include "platform/translation.h"
#include "res/resource_table.h"
#include "res/version_info.h"
#include "ui/impedance_dlg.h"

CImpedanceApp theApp;

namespace {

constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Usage: quenlix [--version | --help] [Qt options such as -platform or -style]\n"
    "Speed of a longitudinal wave in a bar and its driving point impedance.\n"
    "\n"
    "  --version     print the version and exit\n"
    "  -h, --help    print this help and exit\n");

bool AnswersWithoutAWindow(std::string_view arg) {
    return arg == "--help" || arg == "-h" || arg == "--version";
}

}  // namespace

CImpedanceApp::CImpedanceApp() : CWinApp(kDesktopId) {
    SetResourceTable(kApplicationResources);
}

std::optional<int> CImpedanceApp::AnswerCommandLine(
    std::span<const std::string_view> args) {
    // Finds the first such option wherever it stands and passes over what comes before it:
    // "-platform x --help" prints the help.
    const auto option = std::find_if(args.begin(), args.end(), AnswersWithoutAWindow);
    if (option == args.end()) {
        return std::nullopt;
    }
    // The option must come last. "--version foo" and "--help --version" both print an error and
    // give 2, and neither option is carried out.
    if (option + 1 != args.end()) {
        Say("quenlix",
            QT_TRANSLATE_NOOP("CommandLine",
                              "unexpected argument %s after %s (try --help)"),
            Quoted(option[1]).c_str(), std::string(*option).c_str());
        return 2;
    }
    // What is left is --help or -h, the other two that AnswersWithoutAWindow accepts.
    if (*option != "--version") {
        std::fputs(Translated("CommandLine", kUsage).c_str(), stdout);
        return 0;
    }
    const std::string text = std::string(VersionValue("InternalName")) + " " +
                             std::string(kVersion) + "\n" +
                             std::string(VersionValue("LegalCopyright")) + "\n";
    std::fputs(text.c_str(), stdout);
    return 0;
}

bool CImpedanceApp::InitInstance() {
    CImpedanceDlg dlg;
    dlg.DoModal();
    return false;
}
