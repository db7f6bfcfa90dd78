/*
 * Turns the dialog's raw list indexes into unit systems and materials; only the material lookup
 * can answer with nothing.
 */
#include "calc/list_selections.h"

namespace {

UnitSystem ValueUnitOfList(int selection) {
    return selection == 0 ? UnitSystem::UsCustomary : UnitSystem::Si;
}

}  // namespace

UnitSystem ModulusUnitOfList(int selection) {
    return ValueUnitOfList(selection);
}

UnitSystem DensityUnitOfList(int selection) {
    return ValueUnitOfList(selection);
}

UnitSystem AreaUnitOfList(int selection) {
    return selection == 1 ? UnitSystem::Si : UnitSystem::UsCustomary;
}

std::optional<MaterialId> MaterialOfList(int selection) {
    // Checked while still signed: cast to std::size_t first, -1 would become a huge index.
    if (selection < 0 || selection >= static_cast<int>(kMaterialList.size())) {
        return std::nullopt;
    }
    return kMaterialList[static_cast<std::size_t>(selection)];
}
