#pragma once

#include <array>
#include <cstddef>

// Unit factors as the calculator uses them. The modulus and density factors are
// deliberate approximations, applied as they stand in both directions; each reverse
// factor is the stored double nearest the reciprocal and is multiplied, not divided.
inline constexpr double kPaPerPsi = 6891.2;  // not 6894.757
inline constexpr double kPsiPerPa = 0.00014511260738332948;
inline constexpr double kKgM3PerLbmIn3 = 27675.0;  // not 27679.9
inline constexpr double kLbmIn3PerKgM3 = 3.6133694670280034e-05;
inline constexpr double kMPerFt = 0.3048;
inline constexpr double kInPerFt = 12.0;
inline constexpr double kMPerCm = 0.01;
inline constexpr double kMPerIn = 0.0254;
inline constexpr double kLbfPerN = 0.2248;  // not 0.224809
// Mass density to lbf sec^2/in^4, with gravity taken as 386 in/sec^2 (not 386.09):
// the double nearest 1/386.
inline constexpr double kGravityInPerSec2 = 386.0;
inline constexpr double kLbfSec2PerLbmIn = 0.0025906735751295338;

// A modulus and a density in SI units, from US customary ones.
inline double PascalsFromPsi(double psi) {
    return psi * kPaPerPsi;
}
inline double KilogramsPerCubicMetre(double lbmPerCubicInch) {
    return lbmPerCubicInch * kKgM3PerLbmIn3;
}

// Computed by division when the program starts.
extern const double IN_PER_M;   // 1 / kMPerIn
extern const double N_PER_LBF;  // 1 / kLbfPerN, not 4.44822

// From those: inch^2 per cm^2, (kMPerCm * IN_PER_M)^2, both factors squared; and
// N sec/m per lbf sec/in, N_PER_LBF * IN_PER_M.
double SquareInchesPerSquareCentimetre();
double NewtonSecondsPerMetrePerLbfSecPerInch();

// Each unit list holds the US customary unit, then the SI one.
enum class UnitSystem { UsCustomary, Si };
constexpr std::size_t ListIndex(UnitSystem system) {
    return static_cast<std::size_t>(system);
}

// The entries of the unit lists, at their ListIndex.
inline constexpr std::array<const char*, 2> kModulusUnits{"psi", "Pa"};
inline constexpr std::array<const char*, 2> kDensityUnits{"lbm/in^3", "kg/m^3"};
inline constexpr std::array<const char*, 2> kAreaUnits{"inch^2", "cm^2"};
