#pragma once

#include "platform/wnd.h"

// The application object. Exactly one exists, constructed before main runs; the
// entry point calls its InitInstance once, and the process ends when it returns
// false.
class CWinApp {
public:
    CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    virtual bool InitInstance() { return false; }

    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();

// Starts the toolkit and runs the application object.
int AfxWinMain(int argc, char** argv);
