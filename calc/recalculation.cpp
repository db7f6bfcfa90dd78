/*
 * Carries typed material values through to a bar's impedance by way of shared globals. The setters
 * store each value in both unit systems, the validity tests read the US ones, and ComputeImpedance
 * combines the US density with g_dSpeedInSec. The unit globals must therefore be set before the
 * setters run, and the speed before the impedance is computed.
 */
#include "calc/recalculation.h"

#include "calc/units.h"
#include "calc/variables.h"

namespace {

constexpr double kWindowLow = 1e-10;   // exclusive, psi and lbm/in^3
constexpr double kWindowHigh = 1e20;   // exclusive
constexpr double kAreaHigh = 1000000;  // exclusive, in the unit typed

// Both comparisons are false for a NaN, so it is rejected.
bool InWindow(double value) {
    return kWindowLow < value && value < kWindowHigh;
}

}  // namespace

void SetModulus(double typed) {
    if (g_nModulusUnit == UNIT_US) {
        g_dModulusPsi = typed;
        g_dModulusPa = typed * PA_PER_PSI;
    } else {
        g_dModulusPa = typed;
        g_dModulusPsi = typed * PSI_PER_PA;
    }
}

void SetDensity(double typed) {
    if (g_nDensityUnit == UNIT_US) {
        g_dDensityLbmIn3 = typed;
        g_dDensityKgM3 = typed * KGM3_PER_LBMIN3;
    } else {
        g_dDensityKgM3 = typed;
        g_dDensityLbmIn3 = typed * LBMIN3_PER_KGM3;
    }
}

bool MaterialIsValid() {
    return InWindow(g_dModulusPsi) && InWindow(g_dDensityLbmIn3);
}

bool AreaIsValid(double area) {
    return 0 < area && area < kAreaHigh;
}

double SquareInches(double area, int areaUnit) {
    if (areaUnit != AREA_UNIT_CM2) {
        return area;
    }
    // 0.01 times 39.37 is 0.3937 inches per cm, squared about 0.155, so 100 cm^2 gives about 15.5.
    const double inchesPerCm = M_PER_CM * IN_PER_M;
    return area * (inchesPerCm * inchesPerCm);
}

Impedance ComputeImpedance(double squareInches) {
    double centre =
        ((g_dDensityLbmIn3 * LBF_SEC2_PER_LBM_IN) * g_dSpeedInSec) * squareInches;
    centre = centre + centre;
    return {centre, centre * 0.5};
}

double NewtonSecondsPerMetre(double lbfSecondsPerInch) {
    return lbfSecondsPerInch * (N_PER_LBF * IN_PER_M);
}
