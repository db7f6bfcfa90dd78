#pragma once

// The calculation state the dialog keeps, as the calculator always has: module-level
// variables, zero at start, written only by the two routines below and by the
// dialog's handlers and Recalculate, all on the user-interface thread. Everything
// else (the shell, a second window, the benchmarks) computes with the pure functions
// of calc/properties.h, calc/sound_speed.h and calc/results.h and never touches them.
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

// Sets the modulus and density variables from the library row of g_nMaterial; any
// other index keeps the values last parsed. Both SI companions are then recomputed.
void LoadMaterialProperties();

// The three speed variables from g_dModulusPa and g_dDensityKgM3.
void ComputeSoundSpeed();

// Back to the state the program starts in.
void ResetCalculationVariables();
