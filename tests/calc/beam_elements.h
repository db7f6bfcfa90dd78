#pragma once

#include <complex>

// Independent references for a beam's driving point impedances, written apart from
// the closed forms they check: finite elements on a uniform mesh, loss as a complex
// modulus, solved directly at each frequency. Degrees of freedom per node: the
// deflection and the slope (Euler-Bernoulli) or rotation (Timoshenko).

enum class Support { Free, Guided, Pinned, Clamped };

// Euler-Bernoulli: Hermite cubic elements with the consistent mass matrix; their
// error falls as (k h)^4.
struct HermiteBeam {
    double massPerLength;
    std::complex<double> rigidity;  // B (1 + j eta)
    double length;
    Support left, right;
    int elements;
};

// Drive at `node` (0 to elements): F / v for a force, M / Omega for a moment.
std::complex<double> HermiteForceImpedance(const HermiteBeam& beam, double frequency,
                                           int node);
std::complex<double> HermiteMomentImpedance(const HermiteBeam& beam, double frequency,
                                            int node);

// Timoshenko: linear elements for deflection and rotation, the shear taken at each
// element's middle (no locking); consistent masses for translation and rotary
// inertia. The error falls as (k h)^2.
struct TimoshenkoElements {
    double density, area, secondMoment;
    std::complex<double> modulus, shearModulus;
    double shearCoefficient;
    double length;
    int elements;
};

// F / v at the guided left end, the right end free: an infinite beam's half where
// the beam is long and lossy enough.
std::complex<double> TimoshenkoGuidedEndImpedance(const TimoshenkoElements& beam,
                                                  double frequency);
