/*
 * Divides out the two reciprocal factors and multiplies them into the compound area and impedance
 * conversions.
 */
#include "calc/units.h"

const double IN_PER_M = 1.0 / kMPerIn;
const double N_PER_LBF = 1.0 / kLbfPerN;

double SquareInchesPerSquareCentimetre() {
    const double inchesPerCm = kMPerCm * IN_PER_M;
    return inchesPerCm * inchesPerCm;
}

double NewtonSecondsPerMetrePerLbfSecPerInch() {
    return N_PER_LBF * IN_PER_M;
}
