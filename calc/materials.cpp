#include "calc/materials.h"

const char* MaterialName(int index) {
    if (index >= 0 && index < static_cast<int>(kLibraryMaterials.size())) {
        return kLibraryMaterials[static_cast<std::size_t>(index)].name;
    }
    return index == MATERIAL_OTHER ? kOtherMaterialName : "";
}
