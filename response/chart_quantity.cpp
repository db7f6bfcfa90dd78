/*
 * Carries a drive's impedance to what the chart shows: first to the chosen quantity, then to a
 * magnitude, then to a place on a log or a dB axis, with the words and ticks for that axis.
 * Nothing is kept between calls, so the same unit has to be passed for a value, its axis place and
 * its title, or they disagree. An absent or infinite impedance takes a path of its own, as the
 * quantity may still be finite there.
 */
#include "response/chart_quantity.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Every unit other than N sec/m gets the US reference.
DecibelReference ReferenceOf(ImpedanceUnit unit) {
    return unit == ImpedanceUnit::NSecPerM ? DecibelReference::Si : DecibelReference::Us;
}

// The unit as the dB reference names it.
QString UnitText(Quantity quantity, ImpedanceUnit unit, bool moment) {
    const bool si = unit == ImpedanceUnit::NSecPerM;
    if (moment) {
        // Joined, not arg(): QString reads "%1²" as a twelfth argument.
        const QString z = si ? QStringLiteral("N m s") : QStringLiteral("lbf in s");
        // The accelerance falls to the last branch, where the square lands on the trailing s
        // alone: 1/(N m s²).
        return quantity == Quantity::Impedance ? z
               : quantity == Quantity::Mobility
                   ? QStringLiteral("1/(%1)").arg(z)
                   : QStringLiteral("1/(") + z + QStringLiteral("²)");
    }
    switch (quantity) {
        case Quantity::Impedance:
            return si ? QStringLiteral("N s/m") : QStringLiteral("lbf s/in");
        case Quantity::Mobility:
            return si ? QStringLiteral("m/(N s)") : QStringLiteral("in/(lbf s)");
        case Quantity::Accelerance:
            // Leaves the switch for the return below it, which also ends the function for a value
            // outside the cases.
            break;
    }
    return si ? QStringLiteral("m/(N s²)") : QStringLiteral("in/(lbf s²)");
}

}  // namespace

std::optional<std::complex<double>> QuantityAt(const ChartMember& member,
                                               double frequency, Drive drive,
                                               ImpedanceUnit unit, Quantity quantity) {
    return QuantityOfImpedance(member, frequency, drive,
                               MemberImpedance(member, frequency, drive, unit), quantity);
}

std::optional<std::complex<double>> QuantityOfImpedance(
    const ChartMember& member, double frequency, Drive drive,
    const std::optional<std::complex<double>>& impedance, Quantity quantity) {
    if (impedance) {
        return QuantityOf(quantity, *impedance, frequency);
    }
    // An empty impedance has two causes: where the model's is infinite the quantity takes its
    // limit, and otherwise there is no value at all.
    return MemberImpedanceIsInfinite(member, frequency, drive)
               ? QuantityOfInfinite(quantity)
               : std::nullopt;
}

double QuantityMagnitude(Quantity quantity, double impedance, double frequency) {
    if (quantity == Quantity::Impedance && std::isfinite(impedance)) {
        return impedance;  // |Z + 0j|, without a hypot
    }
    const auto value = std::isfinite(impedance)
                           ? QuantityOf(quantity, {impedance, 0}, frequency)
                           : QuantityOfInfinite(quantity);
    return value ? std::abs(*value) : HUGE_VAL;
}

double AxisValue(const ChartQuantity& shown, double magnitude, ImpedanceUnit unit) {
    if (!shown.decibels) {
        return magnitude;
    }
    // Written as a negation so that a NaN goes to the bottom of the axis too, and no logarithm is
    // taken of zero.
    if (!(magnitude > 0)) {
        return -HUGE_VAL;
    }
    // The reference is converted to `unit`, because the magnitude is in that unit and a level
    // needs both in the same one.
    const auto level =
        Decibels(magnitude, ReferenceIn(shown.quantity, ReferenceOf(unit), unit));
    return level ? *level : HUGE_VAL;
}

QString MagnitudeSymbol(Quantity quantity) {
    return quantity == Quantity::Impedance  ? QStringLiteral("|Z|")
           : quantity == Quantity::Mobility ? QStringLiteral("|Y|")
                                            : QStringLiteral("|A|");
}

QString ValueUnit(const ChartQuantity& shown, ImpedanceUnit unit, bool moment) {
    if (shown.decibels) {
        return QCoreApplication::translate("ChartQuantity", "dB re 1 %1")
            .arg(UnitText(shown.quantity, unit, moment));
    }
    // The impedance in the chart unit's own words.
    if (shown.quantity == Quantity::Impedance) {
        const bool us = unit == ImpedanceUnit::LbfSecPerIn;
        return moment ? (us ? QStringLiteral("lbf in sec") : QStringLiteral("N m sec"))
                      : (us ? QStringLiteral("lbf sec/in") : QStringLiteral("N sec/m"));
    }
    return UnitText(shown.quantity, unit, moment);
}

QString AxisTitle(const ChartQuantity& shown, ImpedanceUnit unit, bool moment) {
    return QStringLiteral("%1 (%2)").arg(MagnitudeSymbol(shown.quantity),
                                         ValueUnit(shown, unit, moment));
}

LevelRange LevelsAround(double low, double high) {
    // Levels of 12 to 37 give 10 to 40. Where both are 20, floor and ceiling meet, and the top
    // becomes 30 so that the axis keeps a height.
    const double bottom = std::floor(low / 10) * 10;
    const double top = std::ceil(high / 10) * 10;
    return {bottom, top > bottom ? top : bottom + 10};
}

std::vector<LogTick> LevelTicks(double low, double high) {
    double step = 10;
    // The step widens until the range holds at most ten of them: from -30 to 120, 15 steps of 10
    // are too many and 7.5 of 20 will do. Past 5000 dB it stays at 500.
    for (const double wider : {20.0, 50.0, 100.0, 200.0, 500.0}) {
        if ((high - low) / step <= 10) {
            break;
        }
        step = wider;
    }
    std::vector<LogTick> ticks;
    // Starts at the first multiple of the step not below `low`: for -30 and a step of 20 that is
    // -20, not -30.
    for (double at = std::ceil(low / step) * step; at <= high; at += step) {
        ticks.push_back({at, true, true});
    }
    return ticks;
}
