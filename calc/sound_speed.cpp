#include "calc/sound_speed.h"

#include <cmath>

#include "calc/materials.h"
#include "calc/units.h"
#include "calc/variables.h"

void LoadMaterialProperties() {
    if (g_nMaterial >= 0 && g_nMaterial < static_cast<int>(kLibraryMaterials.size())) {
        const Material& material =
            kLibraryMaterials[static_cast<std::size_t>(g_nMaterial)];
        g_dDensityLbmIn3 = material.densityLbmIn3;
        g_dModulusPsi = material.modulusPsi;
    }
    g_dDensityKgM3 = KilogramsPerCubicMetre(g_dDensityLbmIn3);
    g_dModulusPa = PascalsFromPsi(g_dModulusPsi);
}

void ComputeSoundSpeed() {
    g_dSpeedMSec = std::sqrt(g_dModulusPa / g_dDensityKgM3);
    g_dSpeedFtSec = g_dSpeedMSec / M_PER_FT;
    g_dSpeedInSec = g_dSpeedFtSec * IN_PER_FT;
}
