#pragma once

#include "platform/dialog.h"

// The About box: name, version and rights notice; opened from the window menu.
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* parent);
};
