#pragma once

#include <optional>
#include <span>
#include <string_view>

// The application object. Exactly one exists, constructed before main runs; the
// entry point calls its InitInstance once, and the process ends when it returns
// false.
class CWinApp {
public:
    // The desktop entry's name lets Wayland compositors find the window's icon.
    explicit CWinApp(std::string_view desktopFileName = {});
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    // Answers a command line that needs no window (such as --version) with the exit
    // code; nothing when the window is to open.
    virtual std::optional<int> AnswerCommandLine(std::span<const std::string_view> args);
    virtual bool InitInstance() { return false; }

private:
    friend int AfxWinMain(int argc, char** argv);
    std::string_view m_desktopFileName;
};

// Starts the toolkit and runs the application object. Exit codes: 0 after the
// program ran, 1 when no display can be opened, 2 for an unknown argument, a Qt
// option without its value or a QT_SCALE_FACTOR that Qt cannot use.
int AfxWinMain(int argc, char** argv);
