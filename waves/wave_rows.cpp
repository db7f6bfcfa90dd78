/*
 * Writes the column titles and the longitudinal wave's row. A RowBuilder collects the cells: each
 * group of them comes after a need() that carries the reason to show, so that an input not given
 * blanks only the cells that depend on it, while a speed not known ends the row at once.
 */
#include "waves/wave_rows.h"

#include <cmath>

#include "calc/bar_limits.h"
#include "waves/row_cells.h"

std::array<QString, WaveColumnCount> WaveRows::titles() {
    return {tr("Speed"),
            tr("Wavelength"),
            tr("Force impedance,\ncenter (infinite)"),
            tr("Force impedance,\nedge (free end)"),
            tr("Moment impedance,\ncenter (infinite)"),
            tr("Moment impedance,\nedge (free end)"),
            tr("Model holds\nbelow"),
            tr("Missing")};
}

QString WaveRows::materialMissing() {
    return tr("needs the calculator's modulus and density");
}

QString WaveRows::frequencyMissing() {
    return tr("needs a frequency");
}

QString WaveRows::poissonMissing() {
    return tr("needs Poisson's ratio");
}

// The calculator's own numbers, on the window's area; the thin bar holds while
// Love's lateral inertia leaves its speed within 1 %.
WaveRow WaveRows::longitudinal(const WaveInputs& in) {
    RowBuilder row("longitudinal", tr("Longitudinal"));
    const RecalcResult& bar = in.bar;
    // Set before the first return, so that the dashes stand even in a row without a speed.
    row.set(CenterMoment, NotApplicable());
    row.set(EdgeMoment, NotApplicable());
    if (!row.need(bar.speedValid, materialMissing())) {
        return row.done();
    }
    row.set(Speed, UnitLines(bar.speedInSec, "in/sec", bar.speedMSec, "m/sec"));
    if (row.need(in.frequency.has_value(), frequencyMissing())) {
        // The wavelength is c / f: 200000 in/sec at 1000 Hz gives 200 in.
        const double f = *in.frequency;
        row.set(Wavelength, UnitLines(bar.speedInSec / f, "in", bar.speedMSec / f, "m"));
    }
    if (row.need(bar.impedanceValid, in.areaMissing)) {
        row.set(CenterForce,
                UnitLines(bar.center, "lbf sec/in", bar.centerSi, "N sec/m"));
        row.set(EdgeForce, UnitLines(bar.edge, "lbf sec/in", bar.edgeSi, "N sec/m"));
    }
    // The && stops at the first lack: without Poisson's ratio the row does not ask for the area
    // here.
    if (row.need(in.poisson.has_value(), poissonMissing()) &&
        row.need(in.polarRadiusInches.has_value(), in.areaMissing)) {
        const auto limit =
            ThinBarValidBelow(bar.speedInSec, *in.poisson, *in.polarRadiusInches);
        row.set(HoldsBelow, limit ? Hertz(*limit) : NotApplicable());
    }
    return row.done();
}
