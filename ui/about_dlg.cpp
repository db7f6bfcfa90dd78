/*
 * Builds the About box from its template kAboutDialog; it adds no behaviour of its own.
 */
#include "ui/about_dlg.h"

#include "res/dialogs.h"

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(kAboutDialog, parent) {}
