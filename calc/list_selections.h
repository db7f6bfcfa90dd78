#pragma once

#include <optional>

#include "calc/materials.h"
#include "calc/units.h"

// The dialog's list selections (-1 when nothing is selected) in the words of the pure
// API, with the meaning the calculator has always given them: the dialog and the
// fuzzers that compare with it read a selection through these alone.

// 0 is the US customary unit; any other selection, -1 included, the SI one.
UnitSystem ModulusUnitOfList(int selection);
UnitSystem DensityUnitOfList(int selection);
// 1 is cm^2; any other selection, -1 included, inch^2.
UnitSystem AreaUnitOfList(int selection);
// The list's entry; none for -1 or a selection past the list.
std::optional<MaterialId> MaterialOfList(int selection);
// Where the material list shows a material.
constexpr int ListSelectionOf(MaterialId material) {
    return static_cast<int>(material);
}
