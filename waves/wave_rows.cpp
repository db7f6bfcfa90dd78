#include "waves/wave_rows.h"

#include <complex>

#include "calc/bending.h"
#include "calc/text/printf_format.h"
#include "calc/timoshenko.h"
#include "calc/units.h"

namespace {

// What a wave has no number for.
const QString kNotApplicable = QStringLiteral("–");

QString Number(double value) {
    return FourDigits(value);
}

QString Number(std::complex<double> value) {
    const char* sign = value.imag() < 0 ? "-" : "+";
    return QString::fromStdString(
        Sprintf("%.4g %s j%.4g", value.real(), sign, std::abs(value.imag())));
}

// One line for each unit system, US customary first.
template <class Value>
QString Lines(Value us, const char* usUnit, Value si, const char* siUnit) {
    return Number(us) + QLatin1Char(' ') + QLatin1String(usUnit) + QLatin1Char('\n') +
           Number(si) + QLatin1Char(' ') + QLatin1String(siUnit);
}

QString Speeds(double inSec, double mSec) {
    return Lines(inSec, "in/sec", mSec, "m/sec");
}
QString Lengths(double inches, double metres) {
    return Lines(inches, "in", metres, "m");
}
template <class Value>
QString Forces(Value lbfSecPerIn, Value nSecPerM) {
    return Lines(lbfSecPerIn, "lbf sec/in", nSecPerM, "N sec/m");
}
QString Moments(std::complex<double> lbfInSec) {
    return Lines(lbfInSec, "lbf in sec", MomentImpedanceSi(lbfInSec), "N m sec");
}
QString Hertz(double frequency) {
    return Number(frequency) + QStringLiteral(" Hz");
}

// A row filled cell by cell, each number given only where its inputs are.
class RowBuilder {
public:
    RowBuilder(const char* key, const QString& wave) {
        m_row.key = key;
        m_row.wave = wave;
    }
    // Whether an input is there; where not, the row says why, once.
    bool need(bool present, const QString& reason) {
        if (!present && !m_missing.contains(reason)) {
            m_missing << reason;
        }
        return present;
    }
    void set(WaveColumn column, const QString& text) { m_row.cells[column] = text; }
    WaveRow done() {
        m_row.cells[Missing] = m_missing.join(QLatin1Char('\n'));
        return m_row;
    }

private:
    WaveRow m_row;
    QStringList m_missing;
};

}  // namespace

QString FourDigits(double value) {
    return QString::fromStdString(Sprintf("%.4g", value));
}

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

WaveRow WaveRows::longitudinal(const WaveInputs& in) {
    RowBuilder row("longitudinal", tr("Longitudinal"));
    const RecalcResult& bar = in.bar;
    row.set(CenterMoment, kNotApplicable);
    row.set(EdgeMoment, kNotApplicable);
    if (!row.need(bar.speedValid, tr("needs the calculator's modulus and density"))) {
        return row.done();
    }
    row.set(Speed, Speeds(bar.speedInSec, bar.speedMSec));
    if (row.need(in.frequency.has_value(), tr("needs a frequency"))) {
        const double f = *in.frequency;
        row.set(Wavelength, Lengths(bar.speedInSec / f, bar.speedMSec / f));
    }
    if (row.need(bar.impedanceValid, in.areaMissing)) {
        row.set(CenterForce, Forces(bar.centre, bar.centreSi));
        row.set(EdgeForce, Forces(bar.edge, bar.edgeSi));
    }
    return row.done();
}

WaveRow WaveRows::bending(const WaveInputs& in) {
    RowBuilder row("bending", tr("Bending"));
    const bool material =
        row.need(in.bar.speedValid, tr("needs the calculator's modulus and density"));
    if (!row.need(in.inches.has_value(), in.sectionMissing) || !material) {
        return row.done();
    }
    const double modulus = in.bar.read.modulusPsi, density = in.bar.read.densityLbmIn3;
    const BendingBeam beam = *BendingBeamOf(modulus, density, *in.inches, 0);
    if (row.need(in.frequency.has_value(), tr("needs a frequency"))) {
        const double f = *in.frequency;
        const BendingWave wave = BendingWaveAt(beam, f);
        row.set(Speed, Speeds(wave.phaseSpeed, wave.phaseSpeed * M_PER_IN));
        row.set(Wavelength, Lengths(wave.wavelength, wave.wavelength * M_PER_IN));
        const auto center = InfiniteBeamForceImpedance(beam, f);
        const auto edge = FreeEndForceImpedance(beam, f);
        row.set(CenterForce, Forces(center, ForceImpedanceSi(center)));
        row.set(EdgeForce, Forces(edge, ForceImpedanceSi(edge)));
        row.set(CenterMoment, Moments(InfiniteBeamMomentImpedance(beam, f)));
        row.set(EdgeMoment, Moments(FreeEndMomentImpedance(beam, f)));
    }
    if (!row.need(in.poisson.has_value(), tr("needs Poisson's ratio")) ||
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
