/*
 * Gives the texts and the results for one bar, both drawing a library material's modulus and
 * density from calc's rounded values for the bar's units, and Other's from what was typed.
 */
#include "cli/bar.h"

#include "calc/properties.h"
#include "calc/result_texts.h"

namespace {

std::string ShownText(double value) {
    const std::string text = MaterialValueText(value);
    return text.substr(text.find_first_not_of(' '));
}

}  // namespace

const std::array<std::string, 2>* ShownValueTexts(const Bar& bar) {
    // For each material and the modulus and density units, worked out once: the same
    // for every row of a table.
    using Texts = std::array<std::array<std::string, 2>, 4>;
    // Filled on the first call and kept until the program ends, so the pointers handed out stay
    // valid and callers may keep views of the texts.
    static const auto table = [] {
        std::array<Texts, kLibraryMaterials.size()> shown;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const MaterialProperties p = *LibraryProperties(kLibraryMaterialIds[i]);
            for (int units = 0; units < 4; ++units) {
                // Bit 0 of the index picks Pa over psi and bit 1 kg/m^3 over lbm/in^3: entry 2
                // holds psi with kg/m^3.
                shown[i][units] = {
                    ShownText(units & 1 ? p.modulusPa : p.modulusPsi),
                    ShownText(units & 2 ? p.densityKgM3 : p.densityLbmIn3)};
            }
        }
        return shown;
    }();
    if (!LibraryMaterial(bar.material)) {
        return nullptr;
    }
    // Must pack the units just as the table's bits do.
    const std::size_t units = ListIndex(bar.modulusUnit) + 2 * ListIndex(bar.densityUnit);
    return &table[static_cast<std::size_t>(bar.material)][units];
}

RecalcResult ComputeBar(const Bar& bar) {
    RecalcInput input;
    input.material = bar.material;
    input.modulusUnit = bar.modulusUnit;
    input.densityUnit = bar.densityUnit;
    input.areaUnit = bar.areaUnit;
    input.area = bar.area.value_or(0);
    const auto shown = ShownLibraryValues(bar.material, bar.modulusUnit, bar.densityUnit);
    input.modulus = shown ? shown->modulus : bar.modulus;
    input.density = shown ? shown->density : bar.density;
    return ComputeResults(input);
}
