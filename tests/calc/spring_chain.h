#pragma once

#include <complex>

// An independent reference for a bar's driving point impedance: the bar cut into
// `segments` masses joined by springs of complex stiffness EA (1 + j eta) / h, solved
// directly for the force of one unit at the driven node. Written apart from the
// closed form it checks; its error is that of the discretisation, about (k h)^2 / 24
// in frequency.
struct ChainBar {
    double edgeImpedance;  // rho c A
    double speed;          // c, in the length's unit per second
    double length;
    double lossFactor;
    bool fixedEnds;
};

// Force over velocity with the force at one end (the far end free or fixed) or at the
// center (both ends alike).
std::complex<double> ChainImpedanceAtEnd(const ChainBar& bar, double frequency,
                                         int segments);
std::complex<double> ChainImpedanceAtCenter(const ChainBar& bar, double frequency,
                                            int segments);
