#pragma once

#include <optional>

#include "calc/materials.h"
#include "calc/units.h"

// A modulus and a density, each held in both unit systems.
struct MaterialProperties {
    double modulusPsi = 0, modulusPa = 0;
    double densityLbmIn3 = 0, densityKgM3 = 0;
};

// US customary values with their SI companions, by the calculator's factors.
MaterialProperties FromUsCustomary(double modulusPsi, double densityLbmIn3);
// A library material's own values; nothing for Other or no material.
std::optional<MaterialProperties> LibraryProperties(std::optional<MaterialId> material);
// Values typed in the units chosen, each converted into the other system.
MaterialProperties FromTyped(double modulus, UnitSystem modulusUnit, double density,
                             UnitSystem densityUnit);

// What the value boxes show for a library material in the chosen units, as the
// calculation then reads it back: rounded to four significant digits.
struct ShownValues {
    double modulus = 0;
    double density = 0;
};
std::optional<ShownValues> ShownLibraryValues(std::optional<MaterialId> material,
                                              UnitSystem modulusUnit,
                                              UnitSystem densityUnit);
