#pragma once

// The calculation state shared by every routine of the calculator. Zero at start,
// read and written only on the user-interface thread.
extern int g_nMaterial;     // material list selection, as last read
extern int g_nDensityUnit;  // density unit list selection
extern int g_nModulusUnit;  // modulus unit list selection

extern double g_dModulusPsi;
extern double g_dModulusPa;
extern double g_dDensityLbmIn3;
extern double g_dDensityKgM3;
extern double g_dSpeedInSec;
extern double g_dSpeedFtSec;
extern double g_dSpeedMSec;

// Back to the state the program starts in.
void ResetCalculationVariables();
