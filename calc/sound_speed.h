#pragma once

// Sets the modulus and density variables from the library row of g_nMaterial; any
// other index keeps the values last parsed. Both SI companions are then recomputed.
void LoadMaterialProperties();

// Longitudinal wave speed in a bar, c = sqrt(E / rho), from g_dModulusPa and
// g_dDensityKgM3 into the three speed variables.
void ComputeSoundSpeed();
