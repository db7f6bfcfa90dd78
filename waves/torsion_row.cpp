#include "calc/torsion.h"
#include "waves/row_cells.h"
#include "waves/wave_rows.h"

// Saint-Venant's shaft without loss: a moment at the center of an infinite shaft and
// at the end of a semi-infinite one; no force, and no limit the model states.
WaveRow WaveRows::torsion(const WaveInputs& in) {
    RowBuilder row("torsion", tr("Torsion"));
    row.set(CenterForce, NotApplicable());
    row.set(EdgeForce, NotApplicable());
    row.set(HoldsBelow, NotApplicable());
    const bool material = row.need(in.bar.speedValid, materialMissing());
    if (!row.need(in.inches.has_value(), in.sectionMissing) || !material ||
        !row.need(in.inches->torsionConstant && in.inches->polarMoment,
                  tr("needs the section's torsion constant and polar moment")) ||
        !row.need(in.shearModulusPsi.has_value(), in.shearModulusMissing)) {
        return row.done();
    }
    const Shaft shaft{{*in.inches->torsionConstant, *in.inches->polarMoment},
                      *in.shearModulusPsi,
                      in.bar.read.densityLbmIn3};
    const double speed = TorsionSpeed(shaft);
    row.set(Speed, Speeds(speed));
    if (row.need(in.frequency.has_value(), frequencyMissing())) {
        row.set(Wavelength, Lengths(speed / *in.frequency));
    }
    row.set(CenterMoment, Moments(InfiniteShaftImpedance(shaft)));
    row.set(EdgeMoment, Moments(SemiInfiniteShaftImpedance(shaft)));
    return row.done();
}
