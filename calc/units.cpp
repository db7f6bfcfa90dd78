#include "calc/units.h"

const double IN_PER_M = 1.0 / 0.0254;
const double N_PER_LBF = 1.0 / 0.2248;
