/*
 * Turns numbers into cell texts and collects what a row lacks. The unit helpers convert a US value
 * and pass both numbers to UnitLines, which writes one line for each system. RowBuilder gathers
 * reasons in need() and writes them into the Missing cell in done(), so a reason added after
 * done() would not be in the returned row.
 */
#include "waves/row_cells.h"

#include "calc/bending.h"
#include "calc/text/printf_format.h"
#include "calc/units.h"

namespace {

// A real number alone where the imaginary part is none, as without loss.
QString Number(std::complex<double> value) {
    // Speeds and lengths arrive as plain doubles, whose imaginary part becomes exactly zero, so
    // they take this branch.
    if (value.imag() == 0) {
        return FourDigits(value.real());
    }
    // The sign is written apart from the magnitude to stand before the j: 3 - 2j becomes "3 - j2".
    const char* sign = value.imag() < 0 ? "-" : "+";
    return QString::fromStdString(
        Sprintf("%.4g %s j%.4g", value.real(), sign, std::abs(value.imag())));
}

}  // namespace

QString UnitLines(std::complex<double> us, const char* usUnit, std::complex<double> si,
                  const char* siUnit) {
    return Number(us) + QLatin1Char(' ') + QLatin1String(usUnit) + QLatin1Char('\n') +
           Number(si) + QLatin1Char(' ') + QLatin1String(siUnit);
}

QString FourDigits(double value) {
    return QString::fromStdString(Sprintf("%.4g", value));
}

QString Speeds(double inSec) {
    return UnitLines(inSec, "in/sec", inSec * kMPerIn, "m/sec");
}

QString Lengths(double inches) {
    return UnitLines(inches, "in", inches * kMPerIn, "m");
}

QString Forces(std::complex<double> lbfSecPerIn) {
    return UnitLines(lbfSecPerIn, "lbf sec/in", ForceImpedanceSi(lbfSecPerIn), "N sec/m");
}

QString Moments(std::complex<double> lbfInSec) {
    return UnitLines(lbfInSec, "lbf in sec", MomentImpedanceSi(lbfInSec), "N m sec");
}

QString Hertz(double frequency) {
    return FourDigits(frequency) + QStringLiteral(" Hz");
}

QString NotApplicable() {
    return QStringLiteral("–");
}

RowBuilder::RowBuilder(const char* key, const QString& wave) {
    m_row.key = key;
    m_row.wave = wave;
}

bool RowBuilder::need(bool present, const QString& reason) {
    // Reasons are compared by their text, so two checks with the same wording give one line.
    if (!present && !m_missing.contains(reason)) {
        m_missing << reason;
    }
    return present;
}

WaveRow RowBuilder::done() {
    m_row.cells[Missing] = m_missing.join(QLatin1Char('\n'));
    return m_row;
}
