#pragma once

#include "platform/wnd.h"

// An edit box: a single-line value box or a multi-line box. Its text is read and
// written with GetWindowText and SetWindowText.
class CEdit : public CWnd {};
