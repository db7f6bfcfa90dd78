#include "calc/results.h"

#include "calc/sound_speed.h"
#include "calc/units.h"
#include "calc/variables.h"

namespace {

constexpr double kWindowLow = 1e-10;   // exclusive, psi and lbm/in^3
constexpr double kWindowHigh = 1e20;   // exclusive
constexpr double kAreaHigh = 1000000;  // exclusive, in the unit typed

// A value that is not a number fails the first comparison.
bool InWindow(double value) {
    return kWindowLow < value && value < kWindowHigh;
}

// Both windows are tested on the US customary values, whatever unit was typed.
bool MaterialIsValid(double modulusPsi, double densityLbmIn3) {
    return InWindow(modulusPsi) && InWindow(densityLbmIn3);
}

bool AreaIsValid(double area) {
    return 0 < area && area < kAreaHigh;
}

void SetModulus(double typed, int unit) {
    if (unit == UNIT_US) {
        g_dModulusPsi = typed;
        g_dModulusPa = typed * PA_PER_PSI;
    } else {
        g_dModulusPa = typed;
        g_dModulusPsi = typed * PSI_PER_PA;
    }
}

void SetDensity(double typed, int unit) {
    if (unit == UNIT_US) {
        g_dDensityLbmIn3 = typed;
        g_dDensityKgM3 = typed * KGM3_PER_LBMIN3;
    } else {
        g_dDensityKgM3 = typed;
        g_dDensityLbmIn3 = typed * LBMIN3_PER_KGM3;
    }
}

double SquareInches(double area, int areaUnit) {
    if (areaUnit != AREA_UNIT_CM2) {
        return area;
    }
    const double inchesPerCm = M_PER_CM * IN_PER_M;
    return area * (inchesPerCm * inchesPerCm);
}

// Twice rho c A for a force at the centre, rho c A at the end, in lbf sec/in.
void ComputeImpedance(double densityLbmIn3, double speedInSec, double squareInches,
                      RecalcResult& result) {
    double centre = ((densityLbmIn3 * LBF_SEC2_PER_LBM_IN) * speedInSec) * squareInches;
    centre = centre + centre;
    const double edge = centre * 0.5;
    const double newtonSecondsPerMetre = N_PER_LBF * IN_PER_M;
    result.impedanceValid = true;
    result.centre = centre;
    result.centreSi = centre * newtonSecondsPerMetre;
    result.edge = edge;
    result.edgeSi = edge * newtonSecondsPerMetre;
}

}  // namespace

RecalcResult ComputeResults(const RecalcInput& input) {
    g_nMaterial = input.material;
    g_nDensityUnit = input.densityUnit;
    g_nModulusUnit = input.modulusUnit;
    SetModulus(input.modulus, input.modulusUnit);
    SetDensity(input.density, input.densityUnit);
    g_dSpeedInSec = 0;

    RecalcResult result;
    if (MaterialIsValid(g_dModulusPsi, g_dDensityLbmIn3)) {
        ComputeSoundSpeed();
        result.speedValid = true;
        result.speedInSec = g_dSpeedInSec;
        result.speedFtSec = g_dSpeedFtSec;
        result.speedMSec = g_dSpeedMSec;
    }
    // The windows are tested a second time, as the calculator always has. With the
    // speed set in this call they always pass; the test stays so that the impedance
    // follows the same rule if the speed test ever changes.
    if (g_dSpeedInSec > 0 && AreaIsValid(input.area) &&
        MaterialIsValid(g_dModulusPsi, g_dDensityLbmIn3)) {
        ComputeImpedance(g_dDensityLbmIn3, g_dSpeedInSec,
                         SquareInches(input.area, input.areaUnit), result);
    }
    return result;
}
