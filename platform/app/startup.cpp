#include "platform/app/startup.h"

#include "calc/text/quoted.h"
#include "platform/translation.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

struct KeptMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::string startingProgram;
std::vector<std::string_view> startingArgs;
bool platformNamed = false;  // by -platform or QT_QPA_PLATFORM
std::vector<KeptMessage> kept;
QtMessageHandler defaultMessageHandler = nullptr;

// Qt's own options (QGuiApplication, QApplication), with one dash or two; those in
// the first list take the next argument as their value unless given as -name=value.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title",   "visual"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb",
                                         "dograb",  "sync",        "qmljsdebugger",
                                         "dialogs", "fontengine"};

std::string_view OptionName(std::string_view arg) {
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    return arg.substr(0, arg.find('='));
}

template <std::size_t N>
bool Among(std::string_view name, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool TakesAValue(std::string_view arg) {
    return arg.size() >= 2 && arg[0] == '-' &&
           Among(OptionName(arg), kQtOptionsWithValue);
}

// Where the toolkit cannot start, it has not taken its options out of the command
// line: an argument that is none of them is found here.
std::optional<std::string_view> UnknownArgument() {
    for (std::size_t i = 0; i < startingArgs.size(); ++i) {
        const std::string_view arg = startingArgs[i];
        if (arg.size() < 2 || arg[0] != '-') {
            return arg;
        }
        if (TakesAValue(arg)) {
            i += arg.find('=') == std::string_view::npos ? 1 : 0;
        } else if (!Among(OptionName(arg), kQtFlags)) {
            return arg;
        }
    }
    return std::nullopt;
}

// What the platform plugins said, and warnings, but not Qt's note on the session's
// runtime folder.
bool IsAReason(const KeptMessage& message) {
    if (std::string_view(message.category).starts_with("qt.qpa.")) {
        return true;
    }
    return (message.type == QtWarningMsg || message.type == QtCriticalMsg) &&
           !message.text.startsWith(QLatin1String("QStandardPaths:"));
}

// What the platform said, on one line, and the fatal message's own first line where
// it is the platform's (Qt's generic one comes with the list of platforms).
QString Reasons(const QString& fatal, bool genericFatal) {
    QStringList reasons;
    for (const KeptMessage& message : kept) {
        if (IsAReason(message)) {
            reasons << message.text.simplified();
        }
    }
    if (!genericFatal && !fatal.isEmpty()) {
        reasons << fatal.section(u'\n', 0, 0).simplified();
    }
    reasons.removeAll(QString());
    return reasons.join(QStringLiteral("; "));
}

[[noreturn]] void Exit(int code) {
    std::fflush(stderr);
    std::_Exit(code);
}

[[noreturn]] void ExplainAndExit(const QString& fatal) {
    if (const auto unknown = UnknownArgument()) {
        Say(startingProgram,
            QT_TRANSLATE_NOOP("CommandLine", "unknown argument %s (try --help)"),
            Quoted(*unknown).c_str());
        Exit(2);
    }
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (noDisplay && !platformNamed) {
        Say(startingProgram,
            QT_TRANSLATE_NOOP(
                "CommandLine",
                "cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)"));
        Exit(1);
    }
    const QString available = QStringLiteral("Available platform plugins are: ");
    const qsizetype at = fatal.indexOf(available);
    Say(startingProgram,
        QT_TRANSLATE_NOOP("CommandLine", "cannot start the display platform: %s"),
        qPrintable(Reasons(fatal, at >= 0)));
    if (at >= 0) {
        const QString list = fatal.mid(at + available.size()).section(u'\n', 0, 0);
        Say(startingProgram, QT_TRANSLATE_NOOP("CommandLine", "available platforms: %s"),
            qPrintable(list.chopped(list.endsWith(u'.') ? 1 : 0)));
    }
    Exit(1);
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        ExplainAndExit(message);
    }
    kept.push_back({type, context.category ? context.category : "", message});
}

bool HasUsableScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && !screen->geometry().isEmpty();
}

}  // namespace

void Say(const std::string& program, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line =
        program + ": " +
        FormatPrintf(TranslatedFormat("CommandLine", format).c_str(), args);
    va_end(args);
    std::fprintf(stderr, "%s\n", line.c_str());
}

bool ScaleFactorIsUsable() {
    const QByteArray text = qgetenv("QT_SCALE_FACTOR").trimmed();
    if (text.isEmpty()) {
        return true;
    }
    double scale = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), scale);
    return error == std::errc() && end == text.data() + text.size() &&
           scale >= kSmallestScale && scale <= kLargestScale;
}

std::optional<std::string_view> OptionWithoutItsValue(
    std::span<const std::string_view> args) {
    // Qt takes whatever follows as the value, so only the last argument can lack one.
    if (!args.empty() && TakesAValue(args.back()) &&
        args.back().find('=') == std::string_view::npos) {
        return args.back();
    }
    return std::nullopt;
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
    startingArgs.assign(args.begin(), args.end());
    platformNamed =
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        std::any_of(args.begin(), args.end(), [](std::string_view arg) {
            return arg.starts_with("-platform") || arg.starts_with("--platform");
        });
    kept.clear();
    defaultMessageHandler = qInstallMessageHandler(StartupMessageHandler);
}

void FinishStartup() {
    if (!HasUsableScreen()) {
        const QString reasons = Reasons({}, true);
        Say(startingProgram,
            QT_TRANSLATE_NOOP(
                "CommandLine",
                "the display platform %s has no screen to show a window on%s"),
            qPrintable(QGuiApplication::platformName()),
            qPrintable(reasons.isEmpty() ? QString() : QStringLiteral(": ") + reasons));
        Exit(1);
    }
    // What is kept back is said once the first window is on the screen.
    WatchTheFirstWindow();
}

namespace {

// The platforms chosen for runs without a screen to look at, whose windows are shown
// by their own rules.
bool ShowsNoWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// A platform that shows only Vulkan surfaces makes a window for a widget, calls it
// exposed and never shows it.
bool ShowsOnlyVulkan() {
    return QGuiApplication::platformName() == QLatin1String("vkkhrdisplay");
}

[[noreturn]] void CannotShowTheWindow() {
    const QString reasons = Reasons({}, true);
    Say(startingProgram,
        QT_TRANSLATE_NOOP("CommandLine",
                          "the display platform %s cannot show the window%s"),
        qPrintable(QGuiApplication::platformName()),
        qPrintable(reasons.isEmpty() ? QString() : QStringLiteral(": ") + reasons));
    Exit(1);
}

// The platform's own complaints are reasons for a failure, not news in a session
// that started: the rest is said now, as it would have been.
void SayWhatWasKeptBack() {
    qInstallMessageHandler(defaultMessageHandler);
    for (const KeptMessage& message : kept) {
        if (std::string_view(message.category).starts_with("qt.qpa.")) {
            continue;
        }
        const QMessageLogContext context(
            nullptr, 0, nullptr,
            message.category.empty() ? nullptr : message.category.c_str());
        defaultMessageHandler(message.type, context, message.text);
    }
    kept.clear();
}

}  // namespace

void WatchTheFirstWindow() {
    auto* watch = new QTimer(qApp);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(watch, &QTimer::timeout, watch, [watch, clock] {
        bool shown = false;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) {
                continue;
            }
            const QWindow* handle = window->windowHandle();
            if (handle == nullptr || handle->handle() == nullptr || ShowsOnlyVulkan()) {
                CannotShowTheWindow();  // the platform made no window it can show
            }
            shown = shown || handle->isExposed() || ShowsNoWindows() ||
                    (window->windowState() & Qt::WindowMinimized);
        }
        if (shown) {
            SayWhatWasKeptBack();
            watch->deleteLater();
            watch->stop();
        } else if (clock.elapsed() > kLongestWaitForAWindowMs) {
            CannotShowTheWindow();
        }
    });
    watch->start(kWindowWatchMs);
}
