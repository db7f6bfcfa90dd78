#include "platform/app/startup.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

std::string startingProgram;
bool platformNamed = false;  // by -platform or QT_QPA_PLATFORM
QStringList platformReasons;
QtMessageHandler defaultMessageHandler = nullptr;

[[noreturn]] void ExplainAndExit(const QString& fatal) {
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (noDisplay && !platformNamed) {
        std::fprintf(stderr,
                     "%s: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)\n",
                     startingProgram.c_str());
        std::_Exit(1);
    }
    const QString reason = platformReasons.isEmpty() ? fatal.section(u'\n', 0, 0)
                                                     : platformReasons.join("; ");
    std::fprintf(stderr, "%s: cannot start the display platform: %s\n",
                 startingProgram.c_str(), qPrintable(reason));
    const QString available = QStringLiteral("Available platform plugins are: ");
    if (const qsizetype at = fatal.indexOf(available); at >= 0) {
        const QString list = fatal.mid(at + available.size()).section(u'\n', 0, 0);
        std::fprintf(stderr, "%s: available platforms: %s\n", startingProgram.c_str(),
                     qPrintable(list.chopped(list.endsWith(u'.') ? 1 : 0)));
    }
    std::_Exit(1);
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        ExplainAndExit(message);
    }
    // The platform's own complaints are kept for the explanation, not printed.
    if (context.category != nullptr &&
        std::string_view(context.category).starts_with("qt.qpa.")) {
        platformReasons << message;
        return;
    }
    defaultMessageHandler(type, context, message);
}

}  // namespace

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

void CatchStartupFailures(std::string programName,
                          std::span<const std::string_view> args) {
    startingProgram = std::move(programName);
    platformNamed = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
                    std::find(args.begin(), args.end(), "-platform") != args.end();
    platformReasons.clear();
    defaultMessageHandler = qInstallMessageHandler(StartupMessageHandler);
}

void StopCatchingStartupFailures() {
    qInstallMessageHandler(defaultMessageHandler);
}
