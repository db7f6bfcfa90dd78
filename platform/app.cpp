#include "platform/app.h"

#include <QApplication>

namespace {
CWinApp* theApplication = nullptr;
}

CWinApp::CWinApp() {
    theApplication = this;
}

CWinApp::~CWinApp() {
    theApplication = nullptr;
}

CWinApp* AfxGetApp() {
    return theApplication;
}

int AfxWinMain(int argc, char** argv) {
    QApplication application(argc, argv);
    if (theApplication != nullptr && theApplication->InitInstance()) {
        return QApplication::exec();
    }
    return 0;
}
