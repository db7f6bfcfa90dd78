#pragma once

#include <string_view>

// What F1 shows, in three parts of the string table (IDS_HELP_TEXT, IDS_HELP_KEYS):
// the help window puts the material table, made from calc's own table, between them,
// one line for each material with IDS_HELP_MATERIAL_LINE. Lines end with "\r\n", as a
// multi-line box wants.
extern const std::string_view kHelpText;
// printf format: the material's name, its modulus in psi and in Pa, its density in
// lbm/in^3 and in kg/m^3, each as the program shows it.
extern const std::string_view kHelpMaterialLine;
extern const std::string_view kHelpKeys;
