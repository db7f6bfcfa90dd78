#pragma once

#include <complex>

#include "calc/bar_limits.h"
#include "calc/finite_bar.h"
#include "calc/materials.h"  // IsotropicShearModulus, for a metal's G

// Saint-Venant torsion of a shaft, in the calculator's US chain (psi, lbm/in^3 times
// kLbfSec2PerLbmIn, inches): harmonic motion as e^{jwt}, a moment impedance
// Z_M = M / Omega with Omega the angular velocity, loss as G (1 + j eta). A finite
// shaft is the bar's algebra with the torsion wave's speed and impedance.

// The section as torsion sees it, in inch^4: the torsion constant J_T (stiffness)
// and the polar moment I_p (rotary inertia); equal only for a round bar or a tube.
struct TorsionSection {
    double torsionConstant;
    double polarMoment;
};

struct Shaft {
    TorsionSection section;
    double shearModulus;  // G, psi
    double density;       // lbm/in^3
    double lossFactor = 0;
};

// c_T = sqrt(G J_T / (rho I_p)) in in/sec, of the shaft without loss.
double TorsionSpeed(const Shaft& shaft);

// The moment impedance of a semi-infinite shaft's end, sqrt(G (1 + j eta) J_T rho
// I_p), and of an infinite shaft driven between its halves, twice that; lbf in sec.
std::complex<double> SemiInfiniteShaftImpedance(const Shaft& shaft);
std::complex<double> InfiniteShaftImpedance(const Shaft& shaft);

// N m sec per lbf in sec: N_PER_LBF * kMPerIn.
double NewtonMetreSecondsPerLbfInchSecond();

// A shaft of `length` inches with both ends free or fixed, as the bar's model holds
// it: the lossless semi-infinite shaft's impedance in place of rho c A (lbf in sec
// and N m sec), the torsion speed in place of c.
FiniteBar FiniteShaft(const Shaft& shaft, double length, BarEnds ends);

// Z_M in lbf in sec of a moment at the center of a finite shaft and at one end (the
// far end free or fixed). Not finite where the impedance is infinite (no loss, at an
// antiresonance).
struct MomentImpedances {
    std::complex<double> center, edge;
};
MomentImpedances FiniteShaftImpedances(const FiniteBar& shaft, double frequency);

// Where the finite shaft's |Z_M| stays within kSafeTolerance of the infinite
// shaft's (without loss), at the center and at an end.
SafeAbove FiniteShaftSafeAbove(const Shaft& shaft, double length);
