#pragma once

#include <complex>

// An independent reference for a shaft's moment impedance: discs of rotary inertia
// rho I_p h joined by torsion springs of complex stiffness G (1 + j eta) J_T / h,
// solved directly for a moment of one unit at the driven disc. Built from the
// shaft's constants, not from its wave speed or impedance.
struct ChainShaft {
    double shearModulus;     // psi
    double torsionConstant;  // inch^4
    double polarMoment;      // inch^4
    double massDensity;      // lbf sec^2/in^4
    double length;           // inch
    double lossFactor;
    bool fixedEnds;
};

// Moment over angular velocity with the moment at one end (the far end free or
// fixed) or at the center (both ends alike).
std::complex<double> ChainMomentImpedanceAtEdge(const ChainShaft& shaft, double frequency,
                                                int segments);
std::complex<double> ChainMomentImpedanceAtCenter(const ChainShaft& shaft,
                                                  double frequency, int segments);
