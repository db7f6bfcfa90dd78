/*
 * Holds the calculator's shared state and the routines that refill it from pure functions. Modulus
 * and density come first, since the speeds are derived from their SI values; loading a material
 * leaves the speeds as they were until ComputeSoundSpeed runs.
 */
#include "calc/globals/variables.h"

#include "calc/list_selections.h"
#include "calc/properties.h"
#include "calc/sound_speed.h"

int g_nMaterial = 0;
int g_nDensityUnit = 0;
int g_nModulusUnit = 0;

double g_dModulusPsi = 0.0;
double g_dModulusPa = 0.0;
double g_dDensityLbmIn3 = 0.0;
double g_dDensityKgM3 = 0.0;
double g_dSpeedInSec = 0.0;
double g_dSpeedFtSec = 0.0;
double g_dSpeedMSec = 0.0;

void LoadMaterialProperties() {
    // The fallback is built from the US values alone, so where no library row is found the SI pair
    // is overwritten to match them.
    const MaterialProperties kept = FromUsCustomary(g_dModulusPsi, g_dDensityLbmIn3);
    const MaterialProperties loaded =
        LibraryProperties(MaterialOfList(g_nMaterial)).value_or(kept);
    g_dModulusPsi = loaded.modulusPsi;
    g_dModulusPa = loaded.modulusPa;
    g_dDensityLbmIn3 = loaded.densityLbmIn3;
    g_dDensityKgM3 = loaded.densityKgM3;
}

void ComputeSoundSpeed() {
    const SoundSpeed speed = SpeedOfSound(g_dModulusPa, g_dDensityKgM3);
    g_dSpeedMSec = speed.mSec;
    g_dSpeedFtSec = speed.ftSec;
    g_dSpeedInSec = speed.inSec;
}

void ResetCalculationVariables() {
    g_nMaterial = g_nDensityUnit = g_nModulusUnit = 0;
    g_dModulusPsi = g_dModulusPa = 0.0;
    g_dDensityLbmIn3 = g_dDensityKgM3 = 0.0;
    g_dSpeedInSec = g_dSpeedFtSec = g_dSpeedMSec = 0.0;
}
