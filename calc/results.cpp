#include "calc/results.h"

#include "calc/sound_speed.h"
#include "calc/units.h"

namespace {

constexpr double kWindowLow = 1e-10;   // exclusive, psi and lbm/in^3
constexpr double kWindowHigh = 1e20;   // exclusive
constexpr double kAreaHigh = 1000000;  // exclusive, in the unit typed

// A value that is not a number fails the first comparison.
bool InWindow(double value) {
    return kWindowLow < value && value < kWindowHigh;
}

// Both windows are tested on the US customary values, whatever unit was typed.
bool MaterialIsValid(const MaterialProperties& p) {
    return InWindow(p.modulusPsi) && InWindow(p.densityLbmIn3);
}

bool AreaIsValid(double area) {
    return 0 < area && area < kAreaHigh;
}

double SquareInches(double area, UnitSystem areaUnit) {
    if (areaUnit == UnitSystem::UsCustomary) {
        return area;
    }
    return area * SquareInchesPerSquareCentimetre();
}

// Twice rho c A for a force at the center, rho c A at the end, in lbf sec/in.
void ComputeImpedance(double densityLbmIn3, double speedInSec, double squareInches,
                      RecalcResult& result) {
    double center = ((densityLbmIn3 * kLbfSec2PerLbmIn) * speedInSec) * squareInches;
    center = center + center;
    const double edge = center * 0.5;
    const double newtonSecondsPerMetre = NewtonSecondsPerMetrePerLbfSecPerInch();
    result.impedanceValid = true;
    result.center = center;
    result.centerSi = center * newtonSecondsPerMetre;
    result.edge = edge;
    result.edgeSi = edge * newtonSecondsPerMetre;
}

}  // namespace

RecalcResult ComputeResults(const RecalcInput& input) {
    RecalcResult result;
    result.read =
        FromTyped(input.modulus, input.modulusUnit, input.density, input.densityUnit);
    if (MaterialIsValid(result.read)) {
        const SoundSpeed speed =
            SpeedOfSound(result.read.modulusPa, result.read.densityKgM3);
        result.speedValid = true;
        result.speedInSec = speed.inSec;
        result.speedFtSec = speed.ftSec;
        result.speedMSec = speed.mSec;
    }
    // The windows are tested a second time, as the calculator always has. With the
    // speed set here they always pass; the test stays so that the impedance follows
    // the same rule if the speed test ever changes.
    if (result.speedInSec > 0 && AreaIsValid(input.area) &&
        MaterialIsValid(result.read)) {
        ComputeImpedance(result.read.densityLbmIn3, result.speedInSec,
                         SquareInches(input.area, input.areaUnit), result);
    }
    return result;
}
