/*
 * Works out the torsion wave's speed and the moment impedances from a shaft's stiffness G J_T and
 * rotary inertia rho I_p. LosslessImpedance is the common base: the semi-infinite shaft scales it
 * by sqrt(1 + j eta), and the infinite one doubles that for its two halves. FiniteShaft stores the
 * same lossless value in a FiniteBar, which FiniteShaftImpedances reads back.
 */
#include "calc/torsion.h"

#include <cmath>

#include "calc/units.h"

namespace {

double MassDensity(const Shaft& shaft) {
    return shaft.density * kLbfSec2PerLbmIn;  // lbf sec^2/in^4
}

double LosslessImpedance(const Shaft& shaft) {
    return std::sqrt(shaft.shearModulus * shaft.section.torsionConstant *
                     MassDensity(shaft) * shaft.section.polarMoment);
}

}  // namespace

double TorsionSpeed(const Shaft& shaft) {
    return std::sqrt(shaft.shearModulus * shaft.section.torsionConstant /
                     (MassDensity(shaft) * shaft.section.polarMoment));
}

std::complex<double> SemiInfiniteShaftImpedance(const Shaft& shaft) {
    return LosslessImpedance(shaft) *
           std::sqrt(std::complex<double>(1, shaft.lossFactor));
}

std::complex<double> InfiniteShaftImpedance(const Shaft& shaft) {
    return 2.0 * SemiInfiniteShaftImpedance(shaft);
}

double NewtonMetreSecondsPerLbfInchSecond() {
    return N_PER_LBF * kMPerIn;
}

FiniteBar FiniteShaft(const Shaft& shaft, double length, BarEnds ends) {
    const double impedance = LosslessImpedance(shaft);
    return FiniteBar(TorsionSpeed(shaft), length, shaft.lossFactor, ends, impedance,
                     impedance * NewtonMetreSecondsPerLbfInchSecond());
}

MomentImpedances FiniteShaftImpedances(const FiniteBar& shaft, double frequency) {
    const ResponseFactors factors = FactorsAt(shaft, frequency);
    // The slot is named for lbf sec/in, but FiniteShaft fills it with lbf in sec, so the bar
    // passed in must come from there.
    const double z0 = shaft.edgeImpedance[static_cast<int>(ImpedanceUnit::LbfSecPerIn)];
    return {FactorTimes(z0, factors, Drive::Center),
            FactorTimes(z0, factors, Drive::Edge)};
}

SafeAbove FiniteShaftSafeAbove(const Shaft& shaft, double length) {
    return FiniteSafeAbove(TorsionSpeed(shaft), length, shaft.lossFactor);
}
