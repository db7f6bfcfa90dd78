#include "cli/bar.h"

#include <array>

#include "calc/number_text.h"
#include "calc/result_texts.h"
#include "calc/sound_speed.h"
#include "calc/variables.h"

namespace {

struct Shown {
    std::array<double, 2> modulus;  // in each unit of its list
    std::array<double, 2> density;
};

// A library value as the window shows it in a value box, and reads it back.
double AsShown(double value) {
    return ReadDecimalPrefix(MaterialValueText(value));
}

// The values of each library material as shown, worked out once: the same for
// every row of a table.
const Shown& ShownValues(int material) {
    static const auto table = [] {
        std::array<Shown, kLibraryMaterials.size()> shown{};
        for (int index = 0; index < MATERIAL_OTHER; ++index) {
            g_nMaterial = index;
            LoadMaterialProperties();
            shown[static_cast<std::size_t>(index)] = {
                {AsShown(g_dModulusPsi), AsShown(g_dModulusPa)},
                {AsShown(g_dDensityLbmIn3), AsShown(g_dDensityKgM3)}};
        }
        return shown;
    }();
    return table[static_cast<std::size_t>(material)];
}

}  // namespace

RecalcResult ComputeBar(const Bar& bar) {
    RecalcInput input;
    input.material = bar.material;
    input.modulusUnit = bar.modulusUnit;
    input.densityUnit = bar.densityUnit;
    input.areaUnit = bar.areaUnit;
    input.area = bar.area.value_or(0);
    if (bar.material >= 0 && bar.material < MATERIAL_OTHER) {
        const Shown& shown = ShownValues(bar.material);
        input.modulus = shown.modulus[bar.modulusUnit == UNIT_US ? 0 : 1];
        input.density = shown.density[bar.densityUnit == UNIT_US ? 0 : 1];
    } else {
        input.modulus = bar.modulus;
        input.density = bar.density;
    }
    return ComputeResults(input);
}
