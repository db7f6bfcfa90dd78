#pragma once

#include "platform/app.h"

class CImpedanceApp : public CWinApp {
public:
    // Runs the calculator modally; returns false so that the process then ends.
    bool InitInstance() override;
};
