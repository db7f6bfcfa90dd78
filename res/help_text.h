#pragma once

#include <string_view>

// What F1 shows, in parts of the string table, which the help window joins with what
// it makes from calc's own constants and table: the text (IDS_HELP_TEXT), the factors
// (IDS_HELP_FACTORS), how library values are shown (IDS_HELP_SHOWN_VALUES), one line
// for each material (IDS_HELP_MATERIAL_LINE), the frequency response
// (IDS_HELP_RESPONSE) and the keys (IDS_HELP_KEYS). Lines end
// with "\r\n", as a multi-line box wants.
extern const std::string_view kHelpText;
// printf format: Pa per psi, kg/m^3 per lbm/in^3, gravity in in/sec^2 (twice), lbf
// per N, N per lbf, m per inch, m per ft, each a number as calc holds it.
extern const std::string_view kHelpFactors;
extern const std::string_view kHelpShownValues;
// printf format: the material's name, its modulus in psi and in Pa, its density in
// lbm/in^3 and in kg/m^3, each as the program shows it.
extern const std::string_view kHelpMaterialLine;
// The frequency response window: its model, the resonances, its keys.
extern const std::string_view kHelpResponse;
extern const std::string_view kHelpKeys;
