#pragma once

#include "calc/results.h"
#include "platform/cstring.h"

// The texts of the result boxes, lines ended with "\r\n" as a multi-line box wants:
// each valid result formatted into `text` with its box's format.
void FormatSpeed(CString& text, const RecalcResult& result);
void FormatImpedance(CString& text, const RecalcResult& result);
