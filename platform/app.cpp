#include "platform/app.h"

#include <QApplication>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

CWinApp* theApplication = nullptr;
std::string programName = "quenlix";
QtMessageHandler defaultMessageHandler = nullptr;

// While the toolkit starts, a display that cannot be opened ends the program with
// one line instead of Qt's abort.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "%s: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)\n",
                     programName.c_str());
        std::_Exit(1);
    }
    const bool platformNoise = context.category != nullptr &&
                               std::string_view(context.category).starts_with("qt.qpa.");
    if (!platformNoise) {
        defaultMessageHandler(type, context, message);
    }
}

// With no session bus set, libdbus would start one by running dbus-launch from PATH.
// When there is none at the standard place either, D-Bus is switched off instead:
// the program runs no other program. A bus that exists is used as always.
void KeepDBusFromStartingABus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    std::error_code error;
    if (!runtime.isEmpty() &&
        std::filesystem::is_socket(std::filesystem::path(runtime.toStdString()) / "bus",
                                   error)) {
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// Qt takes any QT_SCALE_FACTOR it can read and then opens no usable window for 0, a
// negative, nan or a huge one. Such a value is refused here, with a clear line.
constexpr double kLargestScale = 16;

bool ScaleFactorIsUsable() {
    const QByteArray text = qgetenv("QT_SCALE_FACTOR").trimmed();
    if (text.isEmpty()) {
        return true;
    }
    double scale = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), scale);
    return error == std::errc() && end == text.data() + text.size() &&
           std::isfinite(scale) && scale > 0 && scale <= kLargestScale;
}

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
    if (const auto answered = theApplication->AnswerCommandLine(args)) {
        return *answered;
    }

    if (!ScaleFactorIsUsable()) {
        std::fprintf(stderr,
                     "%s: QT_SCALE_FACTOR must be a number above 0 and at most %g, not "
                     "'%s'\n",
                     programName.c_str(), kLargestScale,
                     qgetenv("QT_SCALE_FACTOR").constData());
        return 2;
    }
    KeepDBusFromStartingABus();
    defaultMessageHandler = qInstallMessageHandler(StartupMessageHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(defaultMessageHandler);

    // Qt has taken its own options out of argv by now.
    if (argc > 1) {
        std::fprintf(stderr, "%s: unknown argument '%s' (try --help)\n",
                     programName.c_str(), argv[1]);
        return 2;
    }
    if (!theApplication->m_desktopFileName.empty()) {
        QGuiApplication::setDesktopFileName(
            QString::fromUtf8(theApplication->m_desktopFileName));
    }
    if (theApplication->InitInstance()) {
        return QApplication::exec();
    }
    return 0;
}
