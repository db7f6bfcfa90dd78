#include "platform/app/app.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/text/quoted.h"
#include "platform/app/startup.h"
#include "platform/translation.h"

namespace {

CWinApp* theApplication = nullptr;
std::string programName = "quenlix";
}  // namespace

CWinApp::CWinApp(std::string_view desktopFileName) : m_desktopFileName(desktopFileName) {
    theApplication = this;
}

CWinApp::~CWinApp() {
    theApplication = nullptr;
}

std::optional<int> CWinApp::AnswerCommandLine(std::span<const std::string_view>) {
    return std::nullopt;
}

int AfxWinMain(int argc, char** argv) {
    if (argc > 0) {
        programName = std::filesystem::path(argv[0]).filename().string();
    }
    const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    if (theApplication == nullptr) {
        return 0;
    }
    LoadTranslations();
    if (const auto answered = theApplication->AnswerCommandLine(args)) {
        return *answered;
    }

    if (!ScaleFactorIsUsable()) {
        Say(programName,
            QT_TRANSLATE_NOOP("CommandLine",
                              "QT_SCALE_FACTOR must be a number from %g to %g, not %s"),
            kSmallestScale, kLargestScale,
            Quoted(qgetenv("QT_SCALE_FACTOR").toStdString()).c_str());
        return 2;
    }
    if (const auto option = OptionWithoutItsValue(args)) {
        Say(programName,
            QT_TRANSLATE_NOOP("CommandLine", "%s needs a value (try --help)"),
            Quoted(*option).c_str());
        return 2;
    }
    KeepDBusFromStartingABus();
    CatchStartupFailures(programName, args);
    QApplication application(argc, argv);
    FinishStartup();
    TranslateTheToolkit();

    // Qt has taken its own options out of argv by now.
    if (argc > 1) {
        Say(programName,
            QT_TRANSLATE_NOOP("CommandLine", "unknown argument %s (try --help)"),
            Quoted(argv[1]).c_str());
        return 2;
    }
    if (!theApplication->m_desktopFileName.empty()) {
        QGuiApplication::setDesktopFileName(
            QString::fromUtf8(theApplication->m_desktopFileName));
    }
    const int exitCode = theApplication->InitInstance() ? QApplication::exec() : 0;
    // Qt 6.4's Wayland client can deadlock while it closes its display connection
    // (its event thread stays blocked reading events). With the work done, nothing is
    // left that the process's end does not release, so on Wayland it ends here.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
