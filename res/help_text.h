#pragma once

#include <string_view>

// What F1 shows, in parts of the string table, which the help window joins with what
// it makes from calc's own constants and table: the text (IDS_HELP_TEXT), the factors
// (IDS_HELP_FACTORS), the steps (IDS_HELP_CHAINS) and two worked examples
// (IDS_HELP_EXAMPLE and its titles), how library values are shown
// (IDS_HELP_SHOWN_VALUES), one line
// for each material (IDS_HELP_MATERIAL_LINE) and the keys (IDS_HELP_KEYS); each
// companion window's section comes between the last two. Lines end with "\r\n", as
// a multi-line box wants.
extern const std::string_view kHelpText;
// printf format: Pa per psi, kg/m^3 per lbm/in^3, gravity in in/sec^2 (twice), lbf
// per N, N per lbf, m per inch, m per ft, each a number as calc holds it.
extern const std::string_view kHelpFactors;
// printf formats: the steps of the calculation with their factors (Pa per psi, psi
// per Pa, kg/m^3 per lbm/in^3, lbm/in^3 per kg/m^3, m per ft, in per ft, inch^2 per
// cm^2, lbf sec^2/in^4 per lbm/in^3, N sec/m per lbf sec/in, the end's share); a
// worked example (its title, then each value the steps give, then what the window
// shows); the titles of the examples in US customary and in SI units (a material and
// an area).
extern const std::string_view kHelpChains;
extern const std::string_view kHelpExample;
extern const std::string_view kHelpExampleUs;
extern const std::string_view kHelpExampleSi;
extern const std::string_view kHelpShownValues;
// printf format: the material's name, its modulus in psi and in Pa, its density in
// lbm/in^3 and in kg/m^3, each as the program shows it.
extern const std::string_view kHelpMaterialLine;
extern const std::string_view kHelpKeys;
