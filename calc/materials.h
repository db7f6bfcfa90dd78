#pragma once

#include <array>

// Built-in materials, indexed as they appear in the material list. The values are
// kept in US customary units only; the SI companions are always derived from them.
struct Material {
    const char* name;
    double densityLbmIn3;
    double modulusPsi;
};

inline constexpr std::array<Material, 7> kLibraryMaterials{{
    {"Aluminum", 0.1, 1.0e7},
    {"Copper", 0.322, 1.6e7},
    {"G10", 0.065, 2.7e6},
    {"Graphite Epoxy", 0.058, 1.0e7},
    {"Magnesium", 0.063, 6.53e6},
    {"Steel", 0.285, 3.0e7},
    {"Titanium", 0.163, 1.68e7},
}};

// The last list entry: the user types modulus and density.
inline constexpr int MATERIAL_OTHER = static_cast<int>(kLibraryMaterials.size());
inline constexpr const char* kOtherMaterialName = "Other";

// Name shown at each index of the material list, "Other" included.
// Empty for an index outside the list.
const char* MaterialName(int index);
