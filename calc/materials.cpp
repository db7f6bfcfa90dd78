/*
 * Looks up library rows by id and derives shear moduli from them.
 */
#include "calc/materials.h"

const Material* LibraryMaterial(MaterialId id) {
    // Other is 7, the table's size, so it fails the bound below and gives null; MaterialName then
    // falls back to kOtherMaterialName.
    const auto index = static_cast<std::size_t>(id);
    return index < kLibraryMaterials.size() ? &kLibraryMaterials[index] : nullptr;
}

const char* MaterialName(MaterialId id) {
    const Material* material = LibraryMaterial(id);
    return material ? material->name : kOtherMaterialName;
}

double IsotropicShearModulus(double modulus, double poisson) {
    return modulus / (2 * (1 + poisson));
}

std::optional<double> LibraryShearModulusPsi(const Material& material) {
    if (material.laminate) {
        return std::nullopt;
    }
    return IsotropicShearModulus(material.modulusPsi, material.poisson);
}
