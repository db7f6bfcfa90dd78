#pragma once

#include <optional>

// A modulus and a density, each held in both unit systems.
struct MaterialProperties {
    double modulusPsi = 0, modulusPa = 0;
    double densityLbmIn3 = 0, densityKgM3 = 0;
};

// US customary values with their SI companions, by the calculator's factors.
MaterialProperties FromUsCustomary(double modulusPsi, double densityLbmIn3);
// A library material's own values (index 0 to 6); nothing for Other or no selection.
std::optional<MaterialProperties> LibraryProperties(int material);
// Values typed in the units chosen in their lists (0 the US customary unit, any
// other index the SI one), each converted into the other system.
MaterialProperties FromTyped(double modulus, int modulusUnit, double density,
                             int densityUnit);

// What the value boxes show for a library material in the chosen units, as the
// calculation then reads it back: rounded to four significant digits.
struct ShownValues {
    double modulus = 0;
    double density = 0;
};
std::optional<ShownValues> ShownLibraryValues(int material, int modulusUnit,
                                              int densityUnit);
