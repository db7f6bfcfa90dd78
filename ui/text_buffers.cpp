/*
 * Defines the two text buffers that the recalculations share.
 */
#include "ui/text_buffers.h"

CString g_strInput;
CString g_strOutput;
