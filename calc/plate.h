#pragma once

#include <complex>

// A thin (Kirchhoff) plate in the calculator's US chain: modulus in psi, density in
// lbm/in^3 times kLbfSec2PerLbmIn, thickness in inches; e^{jwt}, Z = F / v, loss
// as E (1 + j eta).
struct Plate {
    double modulus;  // psi
    double density;  // lbm/in^3
    double poissonRatio;
    double thickness;  // inch
    double lossFactor = 0;
};

// B'' = E h^3 / (12 (1 - nu^2)) in lbf in, without loss.
double PlateBendingStiffness(const Plate& plate);
// m'' = rho h in lbf sec^2/in^3.
double PlateMassPerArea(const Plate& plate);

// C_e in Z = C_e sqrt(B'' m'') for a force at the free edge of a semi-infinite plate,
// worked out from the edge problem on every call: sqrt(6) at nu = 0, 2.1646 at 0.3.
// Fourier transformed along the edge (wavenumber kappa = t k), the free edge's
// moment and Kirchhoff shear conditions leave the edge deflection
// w = 2 F / (pi B'' k^2) * integral over t > 0 of dt / D(t), with
//   D(t) = mu2 ((1 - nu) t^2 + 1)^2 - mu1 ((1 - nu) t^2 - 1)^2,
//   mu1 = sqrt(t^2 + 1), mu2 = sqrt(t^2 - 1) (j sqrt(1 - t^2) below t = 1),
// so that Z = pi sqrt(B'' m'') / (2 j integral). The branch point at t = 1 and the
// edge wave's pole just above it lie below the path that loss prescribes, so the
// path is lifted into the upper half plane, where the integrand is smooth.
double FreeEdgeConstant(double poissonRatio);

// Point force impedances in lbf sec/in with B'' (1 + j eta): at the center of an
// infinite plate 8 sqrt(B'' m''), at the free edge of a semi-infinite plate
// C_e sqrt(B'' m''); both real without loss.
struct PlateImpedances {
    std::complex<double> center, edge;
};
PlateImpedances PlateForceImpedances(const Plate& plate);

// The bending wave at a frequency, without loss: k = (w^2 m'' / B'')^(1/4) in
// rad/in, the phase speed w / k in in/sec, the wavelength 2 pi / k in inches.
struct PlateWave {
    double wavenumber, speed, wavelength;
};
PlateWave PlateBendingWave(const Plate& plate, double frequency);

// The thin-plate model holds while the bending wavelength is at least this many
// thicknesses.
inline constexpr double kThinPlateWavelengths = 6;

// The frequency at which lambda_B = kThinPlateWavelengths h:
// f = 2 pi sqrt(B'' / m'') / (kThinPlateWavelengths h)^2.
double ThinPlateValidBelow(const Plate& plate);
