/*
 * Fills the bending cells in stages, each behind the inputs it needs, so a missing input leaves
 * its cells unset while the row still comes back with the reasons. Material and section are needed
 * for everything, the frequency for speed, wavelength and impedances, and Poisson's ratio and the
 * shear modulus for the limit alone, which is worked out even without a frequency.
 */
#include "calc/bending.h"
#include "calc/timoshenko.h"
#include "waves/row_cells.h"
#include "waves/wave_rows.h"

// Euler-Bernoulli's beam without loss, and where Timoshenko's departs from it.
WaveRow WaveRows::bending(const WaveInputs& in) {
    RowBuilder row("bending", tr("Bending"));
    // Asked before the section and kept in a variable, because || below would skip it: with both
    // missing, both reasons are listed.
    const bool material = row.need(in.bar.speedValid, materialMissing());
    if (!row.need(in.inches.has_value(), in.sectionMissing) || !material) {
        return row.done();
    }
    const double modulus = in.bar.read.modulusPsi, density = in.bar.read.densityLbmIn3;
    const BendingBeam beam = *BendingBeamOf(modulus, density, *in.inches, 0);
    if (row.need(in.frequency.has_value(), frequencyMissing())) {
        const double f = *in.frequency;
        const BendingWave wave = BendingWaveAt(beam, f);
        row.set(Speed, Speeds(wave.phaseSpeed));
        row.set(Wavelength, Lengths(wave.wavelength));
        row.set(CenterForce, Forces(InfiniteBeamForceImpedance(beam, f)));
        row.set(EdgeForce, Forces(FreeEndForceImpedance(beam, f)));
        row.set(CenterMoment, Moments(InfiniteBeamMomentImpedance(beam, f)));
        row.set(EdgeMoment, Moments(FreeEndMomentImpedance(beam, f)));
    }
    // Here || stops at the first gap: with both missing, the row names Poisson's ratio alone.
    if (!row.need(in.poisson.has_value(), poissonMissing()) ||
        !row.need(in.shearModulusPsi.has_value(), in.shearModulusMissing)) {
        return row.done();
    }
    const auto limit = EulerBernoulliLimitHz(modulus, *in.shearModulusPsi, density,
                                             *in.poisson, *in.inches);
    if (row.need(limit.has_value(),
                 tr("needs the section's height and shear coefficient for its limit"))) {
        row.set(HoldsBelow, Hertz(*limit));
    }
    return row.done();
}
