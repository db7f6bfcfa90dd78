#include "calc/plate.h"
#include "waves/row_cells.h"
#include "waves/wave_rows.h"

// A thin plate of the window's thickness without loss: a force at the center of an
// infinite plate and at the free edge of a semi-infinite one; no moment.
WaveRow WaveRows::plate(const WaveInputs& in) {
    RowBuilder row("plate", tr("Plate"));
    row.set(CenterMoment, NotApplicable());
    row.set(EdgeMoment, NotApplicable());
    const bool material = row.need(in.bar.speedValid, materialMissing());
    const bool poisson = row.need(in.poisson.has_value(), poissonMissing());
    if (!row.need(in.thicknessInches.has_value(), tr("needs a plate thickness")) ||
        !material || !poisson) {
        return row.done();
    }
    const Plate plate{in.bar.read.modulusPsi, in.bar.read.densityLbmIn3, *in.poisson,
                      *in.thicknessInches};
    if (row.need(in.frequency.has_value(), frequencyMissing())) {
        const PlateWave wave = PlateBendingWave(plate, *in.frequency);
        row.set(Speed, Speeds(wave.speed));
        row.set(Wavelength, Lengths(wave.wavelength));
    }
    const PlateImpedances impedances = PlateForceImpedances(plate);
    row.set(CenterForce, Forces(impedances.center));
    row.set(EdgeForce, Forces(impedances.edge));
    row.set(HoldsBelow, Hertz(ThinPlateValidBelow(plate)));
    return row.done();
}
