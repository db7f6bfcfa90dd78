#include "calc/materials.h"

const char* MaterialName(int index) {
    if (index >= 0 && index < static_cast<int>(kLibraryMaterials.size())) {
        return kLibraryMaterials[static_cast<std::size_t>(index)].name;
    }
    return index == MATERIAL_OTHER ? kOtherMaterialName : "";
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
