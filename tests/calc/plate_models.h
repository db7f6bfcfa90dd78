#pragma once

#include <complex>

// Independent references for a thin plate's point mobility v / F, built from the
// plate's constants: B'' = E (1 + j eta) h^3 / (12 (1 - nu^2)), m'' = rho h.
struct ModelPlate {
    double modulus;  // psi
    double poissonRatio;
    double thickness;    // inch
    double massDensity;  // lbf sec^2/in^4
    double lossFactor;
    double width;  // inch
};

// At the center of a simply supported square plate `width` wide: the modal sum over
// the odd modes sin(m pi x / a) sin(n pi y / a), each of modal mass m'' a^2 / 4, up
// to the wavenumber `cutoff` times the bending one.
std::complex<double> ModalCenterMobility(const ModelPlate& plate, double frequency,
                                         double cutoff);

// At the free edge y = 0 of a strip simply supported at x = 0 and x = `width`,
// forced at x = width / 2: finite strips. Each sin(m pi x / a) term is a line of
// Hermite beam elements across the strip, long enough for the loss to swallow what
// comes back, with the plate's strain energy integrated over each element; the free
// edge's conditions are the energy's natural ones, never written down. Terms up to
// the wavenumber `cutoff` times the bending one.
std::complex<double> StripEdgeMobility(const ModelPlate& plate, double frequency,
                                       double cutoff);
