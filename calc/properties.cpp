/*
 * Gives a material's modulus and density in both unit systems, from the library or from typed
 * input, and the library values as rounded for display. Library rows are held in US units and
 * converted to SI, while typed values may start from either system. The display values come from
 * those full-precision properties through a table built on first use.
 */
#include "calc/properties.h"

#include <array>

#include "calc/materials.h"
#include "calc/number_text.h"
#include "calc/result_texts.h"
#include "calc/units.h"

namespace {

// Formats and parses back, so a calculation uses exactly the digits on display: 0.28356 becomes
// 0.2836.
double AsShownInValueBox(double value) {
    return ReadDecimalPrefix(MaterialValueText(value));
}

}  // namespace

MaterialProperties FromUsCustomary(double modulusPsi, double densityLbmIn3) {
    return {modulusPsi, PascalsFromPsi(modulusPsi), densityLbmIn3,
            KilogramsPerCubicMetre(densityLbmIn3)};
}

std::optional<MaterialProperties> LibraryProperties(std::optional<MaterialId> material) {
    const Material* row = material ? LibraryMaterial(*material) : nullptr;
    if (!row) {
        return std::nullopt;
    }
    return FromUsCustomary(row->modulusPsi, row->densityLbmIn3);
}

MaterialProperties FromTyped(double modulus, UnitSystem modulusUnit, double density,
                             UnitSystem densityUnit) {
    MaterialProperties p;
    // The typed number is kept untouched in its own unit and only its companion is converted;
    // modulus and density choose their units independently.
    if (modulusUnit == UnitSystem::UsCustomary) {
        p.modulusPsi = modulus;
        p.modulusPa = modulus * kPaPerPsi;
    } else {
        p.modulusPa = modulus;
        p.modulusPsi = modulus * kPsiPerPa;
    }
    if (densityUnit == UnitSystem::UsCustomary) {
        p.densityLbmIn3 = density;
        p.densityKgM3 = density * kKgM3PerLbmIn3;
    } else {
        p.densityKgM3 = density;
        p.densityLbmIn3 = density * kLbmIn3PerKgM3;
    }
    return p;
}

std::optional<ShownValues> ShownLibraryValues(std::optional<MaterialId> material,
                                              UnitSystem modulusUnit,
                                              UnitSystem densityUnit) {
    struct Shown {
        double modulus[2];  // psi, Pa: at ListIndex
        double density[2];  // lbm/in^3, kg/m^3
    };
    // The same for every call: worked out once, for a table of a million rows.
    static const auto table = [] {
        std::array<Shown, kLibraryMaterials.size()> shown{};
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const MaterialProperties p = *LibraryProperties(kLibraryMaterialIds[i]);
            // Each unit is rounded from its own full value, not from the other's rounded one:
            // 0.28356 lbm/in^3 shows 0.2836 and 7849 kg/m^3, though 0.2836 would convert to 7850.
            shown[i] = {
                {AsShownInValueBox(p.modulusPsi), AsShownInValueBox(p.modulusPa)},
                {AsShownInValueBox(p.densityLbmIn3), AsShownInValueBox(p.densityKgM3)}};
        }
        return shown;
    }();
    // Must precede the lookup, as an id without a library row has no table entry.
    if (!material || !LibraryMaterial(*material)) {
        return std::nullopt;
    }
    // Requires each id's numeric value to be its position in kLibraryMaterialIds, the order the
    // table was filled in.
    const Shown& shown = table[static_cast<std::size_t>(*material)];
    return ShownValues{shown.modulus[ListIndex(modulusUnit)],
                       shown.density[ListIndex(densityUnit)]};
}
