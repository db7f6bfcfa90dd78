#pragma once

#include <string>

// The result boxes' formats in the user's language, translated once, and their widest
// texts, which the boxes are sized for.
const char* SpeedFormat();
const char* ImpedanceFormat();
std::string WidestSpeedText();
std::string WidestImpedanceText();
