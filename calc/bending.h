#pragma once

#include <complex>
#include <optional>

#include "calc/section.h"

// Bending waves in a thin (Euler-Bernoulli) beam, harmonic motion as e^{jwt}, loss
// as a complex rigidity B (1 + j eta), in the calculator's US chain: lbf, inches,
// seconds. Z = F / v for a force, Z_M = M / Omega for a moment (Omega the angular
// velocity). With k the wavenumber (w^2 m' / (B (1 + j eta)))^(1/4), Re k > 0 and
// Im k <= 0, and m' c_B = m' w / k:
//   infinite beam, force:  2 (1 + j) m' c_B    moment:  2 (1 - j) B (1 + j eta) k / w
//   free end, force:       (1 + j) m' c_B / 2  moment:  (1 - j) B (1 + j eta) k / (2 w)
// Nothing here keeps or writes state.

enum class BeamEnds { Free, Pinned, Clamped };
// A force at the center of the beam (both ends alike), or at its edge: one free end,
// the far end as the beam's ends.
enum class BeamDrive { Center, Edge };

struct BendingBeam {
    double massPerLength;  // m' = rho A, lbf sec^2 / in^2
    double rigidity;       // B = E I without loss, lbf in^2
    double lossFactor;     // eta, from 0 to 1

    friend bool operator==(const BendingBeam&, const BendingBeam&) = default;
};

// The beam of a modulus (psi), a density (lbm/in^3, taken through 386 in/sec^2 as
// the calculator does) and a section in inches; nothing where an input cannot be used.
std::optional<BendingBeam> BendingBeamOf(double modulusPsi, double densityLbmIn3,
                                         const Section& inches, double lossFactor);

// k_B in 1/in at a frequency in Hz.
std::complex<double> BendingWavenumber(const BendingBeam& beam, double frequency);

// Phase speed w / Re k (in/sec, growing as sqrt(f)), group speed twice that, and
// wavelength 2 pi / Re k (in).
struct BendingWave {
    double phaseSpeed, groupSpeed, wavelength;
};
BendingWave BendingWaveAt(const BendingBeam& beam, double frequency);

// lbf sec/in.
std::complex<double> InfiniteBeamForceImpedance(const BendingBeam& beam,
                                                double frequency);
std::complex<double> FreeEndForceImpedance(const BendingBeam& beam, double frequency);
// lbf in sec.
std::complex<double> InfiniteBeamMomentImpedance(const BendingBeam& beam,
                                                 double frequency);
std::complex<double> FreeEndMomentImpedance(const BendingBeam& beam, double frequency);

// A beam of `length` inches, lbf sec/in; nothing where it is not finite (an
// antiresonance without loss).
std::optional<std::complex<double>> FiniteBeamForceImpedance(const BendingBeam& beam,
                                                             double length, BeamEnds ends,
                                                             BeamDrive drive,
                                                             double frequency);

// A beam with what a sweep need not work out at every frequency: (1 + j eta) to the
// -1/4 and (m' / B)^(1/4); its length and ends serve the finite beam's impedance
// alone. The functions on it give every bit those above give on its beam.
struct FiniteBeam {
    BendingBeam beam;
    double length;  // in
    BeamEnds ends;
    std::complex<double> lossRoot;
    double wavenumberScale;

    friend bool operator==(const FiniteBeam&, const FiniteBeam&) = default;
};
FiniteBeam FiniteBeamOf(const BendingBeam& beam, double length, BeamEnds ends);
std::optional<std::complex<double>> FiniteBeamForceImpedance(const FiniteBeam& beam,
                                                             BeamDrive drive,
                                                             double frequency);
BendingWave BendingWaveAt(const FiniteBeam& beam, double frequency);
std::complex<double> InfiniteBeamForceImpedance(const FiniteBeam& beam, double frequency);
std::complex<double> FreeEndForceImpedance(const FiniteBeam& beam, double frequency);
std::complex<double> InfiniteBeamMomentImpedance(const FiniteBeam& beam,
                                                 double frequency);
std::complex<double> FreeEndMomentImpedance(const FiniteBeam& beam, double frequency);

// The frequency in Hz above which a finite beam's |Z| stays within 10 % of the
// infinite beam's (center) or the free end's (edge), whatever its ends; nothing
// without loss.
std::optional<double> SafeAboveHz(const BendingBeam& beam, double length,
                                  BeamDrive drive);

// The calculator's factors: N sec/m from lbf sec/in, N m sec from lbf in sec.
std::complex<double> ForceImpedanceSi(std::complex<double> lbfSecPerIn);
std::complex<double> MomentImpedanceSi(std::complex<double> lbfInSec);
