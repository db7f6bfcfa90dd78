#include "ui/impedance_app.h"

#include "ui/impedance_dlg.h"

CImpedanceApp theApp;

bool CImpedanceApp::InitInstance() {
    CImpedanceDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}
