#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "calc/text/translatable.h"

// The entries of the material list, in its order: the library's, then Other, for
// which the user types modulus and density.
enum class MaterialId {
    Aluminum,
    Copper,
    G10,
    GraphiteEpoxy,
    Magnesium,
    Steel,
    Titanium,
    Other
};
inline constexpr std::array<MaterialId, 8> kMaterialList{
    MaterialId::Aluminum,      MaterialId::Copper,    MaterialId::G10,
    MaterialId::GraphiteEpoxy, MaterialId::Magnesium, MaterialId::Steel,
    MaterialId::Titanium,      MaterialId::Other};
// Every entry but the last, Other.
inline constexpr std::span<const MaterialId> kLibraryMaterialIds{
    kMaterialList.data(), kMaterialList.size() - 1};

// Built-in materials, in the order of MaterialId. The values are kept in US
// customary units only; the SI companions are always derived from them.
struct Material {
    const char* name;
    double densityLbmIn3;
    double modulusPsi;
    double poisson;
    // A laminate is not isotropic: its shear modulus is not E / (2 (1 + nu)).
    bool laminate;
};

// The names are the English ones; the window shows them translated (context
// "Materials").
inline constexpr std::array<Material, 7> kLibraryMaterials{{
    {QT_TRANSLATE_NOOP("Materials", "Aluminum"), 0.1, 1.0e7, 0.33, false},
    {QT_TRANSLATE_NOOP("Materials", "Copper"), 0.322, 1.6e7, 0.34, false},
    {QT_TRANSLATE_NOOP("Materials", "G10"), 0.065, 2.7e6, 0.12, true},
    {QT_TRANSLATE_NOOP("Materials", "Graphite Epoxy"), 0.058, 1.0e7, 0.30, true},
    {QT_TRANSLATE_NOOP("Materials", "Magnesium"), 0.063, 6.53e6, 0.35, false},
    {QT_TRANSLATE_NOOP("Materials", "Steel"), 0.285, 3.0e7, 0.29, false},
    {QT_TRANSLATE_NOOP("Materials", "Titanium"), 0.163, 1.68e7, 0.33, false},
}};

static_assert(static_cast<std::size_t>(MaterialId::Other) == kLibraryMaterials.size());
inline constexpr const char* kOtherMaterialName = QT_TRANSLATE_NOOP("Materials", "Other");

// A library material's row; none for Other.
const Material* LibraryMaterial(MaterialId id);
// The name the material list shows for it, "Other" included.
const char* MaterialName(MaterialId id);

// G = E / (2 (1 + nu)) for an isotropic material, in the modulus's unit.
double IsotropicShearModulus(double modulus, double poisson);
// A library material's shear modulus in psi by that rule; nothing for a laminate,
// whose shear modulus must be typed.
std::optional<double> LibraryShearModulusPsi(const Material& material);
