#pragma once

#include "platform/app/app.h"

class CImpedanceApp : public CWinApp {
public:
    CImpedanceApp();

    // --version and --help, answered without opening a window.
    std::optional<int> AnswerCommandLine(std::span<const std::string_view> args) override;
    // Runs the calculator modally; returns false so that the process then ends.
    bool InitInstance() override;
};
