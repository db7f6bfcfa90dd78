/*
 * Defines the shared calculation state and its reset; a variable added here must also be added to
 * ResetCalculationVariables, or it keeps its old value there.
 */
#include "calc/variables.h"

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

void ResetCalculationVariables() {
    g_nMaterial = g_nDensityUnit = g_nModulusUnit = 0;
    g_dModulusPsi = g_dModulusPa = 0.0;
    g_dDensityLbmIn3 = g_dDensityKgM3 = 0.0;
    g_dSpeedInSec = g_dSpeedFtSec = g_dSpeedMSec = 0.0;
}
