#pragma once

#include "platform/cstring.h"

// Reused by every recalculation: the text of a box before it is parsed, and every
// formatted text before it is written into a box.
extern CString g_strInput;
extern CString g_strOutput;
