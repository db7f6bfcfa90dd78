#pragma once

#include <string>
#include <string_view>

#include "calc/results.h"
#include "calc/text/translatable.h"

// The texts of the result boxes and of the library values in the value boxes, for
// the window and the shell alike. Lines end with "\r\n", as a multi-line box wants.
// The window shows the result formats translated (context "Results"); numbers and
// unit symbols stay as they are in every language.
inline constexpr const char* kSpeedFormat = QT_TRANSLATE_NOOP(
    "Results", " %11.4g in/sec \r\n %11.4g ft/sec \r\n\r\n %11.4g m/sec ");
inline constexpr const char* kImpedanceFormat = QT_TRANSLATE_NOOP(
    "Results",
    "Center Excitation \r\n\r\n %11.4g lbf sec/in \r\n %11.4g N sec/m \r\n\r\n"
    "Edge Excitation \r\n\r\n %11.4g lbf sec/in \r\n %11.4g N sec/m ");
// The widest numbers the formats write: every number fills its eleven columns.
inline constexpr double kWidestResult = 8.888e+08;
// Four significant digits: a library value enters the calculation as shown.
inline constexpr const char* kMaterialValueFormat = "%11.4g";
// What a result box holds while there is no result.
inline constexpr std::string_view kNoResult = " ";

// A valid result in its box's format; a translated format must take the same
// conversions as the one it stands for.
std::string SpeedText(const RecalcResult& result, const char* format = kSpeedFormat);
std::string ImpedanceText(const RecalcResult& result,
                          const char* format = kImpedanceFormat);
std::string MaterialValueText(double value);
// A box's text as it shows it, and as it is copied or printed: "\r\n" as "\n".
std::string AsShown(std::string_view boxText);
