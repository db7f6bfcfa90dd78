#include "calc/units.h"

const double IN_PER_M = 1.0 / M_PER_IN;
const double N_PER_LBF = 1.0 / LBF_PER_N;

double SquareInchesPerSquareCentimetre() {
    const double inchesPerCm = M_PER_CM * IN_PER_M;
    return inchesPerCm * inchesPerCm;
}

double NewtonSecondsPerMetrePerLbfSecPerInch() {
    return N_PER_LBF * IN_PER_M;
}
