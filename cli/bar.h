#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/materials.h"
#include "calc/results.h"
#include "calc/units.h"

// One bar, as the window would be set for it.
struct Bar {
    MaterialId material = MaterialId::Other;
    UnitSystem modulusUnit = UnitSystem::UsCustomary;
    UnitSystem densityUnit = UnitSystem::UsCustomary;
    UnitSystem areaUnit = UnitSystem::UsCustomary;
    double modulus = 0;  // as typed, in its unit; only for Other
    double density = 0;
    std::optional<double> area;  // none: the area box left empty
};

// What the window's value boxes show for a library material in the bar's units, the
// modulus and the density the results are computed from ("2.067e+11", "7887"); none
// for Other.
const std::array<std::string, 2>* ShownValueTexts(const Bar& bar);

// What the window computes for the bar. A library material's values enter in the
// chosen units as the window shows them in its value boxes, at four significant
// digits, and the calculation is calc's own.
RecalcResult ComputeBar(const Bar& bar);
