#pragma once

#include <complex>
#include <optional>

#include "calc/section.h"

// Where the Euler-Bernoulli beam holds: against Timoshenko's beam (shear and
// rotary inertia), harmonic motion as e^{jwt}, in the calculator's US chain.
// Nothing here keeps or writes state.

struct TimoshenkoBeam {
    double density;                     // rho, lbf sec^2 / in^4
    double area, secondMoment;          // in^2, in^4
    std::complex<double> modulus;       // E (1 + j eta), psi
    std::complex<double> shearModulus;  // G (1 + j eta), psi
    double shearCoefficient;            // kappa
};

// F / v for a force on an infinite Timoshenko beam, lbf sec/in.
std::complex<double> TimoshenkoInfiniteBeamForceImpedance(const TimoshenkoBeam& beam,
                                                          double frequency);

// The frequency in Hz below which the Euler-Bernoulli infinite beam's force
// impedance is within 5 % (of the complex value) of Timoshenko's, with the section's
// shear coefficient at Poisson's ratio `poisson`, without loss. Nothing where an
// input cannot be used or the section lacks its height or shear coefficient.
std::optional<double> EulerBernoulliLimitHz(double modulusPsi, double shearModulusPsi,
                                            double densityLbmIn3, double poisson,
                                            const Section& inches);
