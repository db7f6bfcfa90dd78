#pragma once

#include <array>

#include "calc/text/translatable.h"

// Built-in materials, indexed as they appear in the material list. The values are
// kept in US customary units only; the SI companions are always derived from them.
struct Material {
    const char* name;
    double densityLbmIn3;
    double modulusPsi;
};

// The names are the English ones; the window shows them translated (context
// "Materials").
inline constexpr std::array<Material, 7> kLibraryMaterials{{
    {QT_TRANSLATE_NOOP("Materials", "Aluminum"), 0.1, 1.0e7},
    {QT_TRANSLATE_NOOP("Materials", "Copper"), 0.322, 1.6e7},
    {QT_TRANSLATE_NOOP("Materials", "G10"), 0.065, 2.7e6},
    {QT_TRANSLATE_NOOP("Materials", "Graphite Epoxy"), 0.058, 1.0e7},
    {QT_TRANSLATE_NOOP("Materials", "Magnesium"), 0.063, 6.53e6},
    {QT_TRANSLATE_NOOP("Materials", "Steel"), 0.285, 3.0e7},
    {QT_TRANSLATE_NOOP("Materials", "Titanium"), 0.163, 1.68e7},
}};

// The last list entry: the user types modulus and density.
inline constexpr int MATERIAL_OTHER = static_cast<int>(kLibraryMaterials.size());
inline constexpr const char* kOtherMaterialName = QT_TRANSLATE_NOOP("Materials", "Other");

// Name shown at each index of the material list, "Other" included.
// Empty for an index outside the list.
const char* MaterialName(int index);
