#pragma once

#include <QString>
#include <complex>
#include <optional>
#include <vector>

#include "calc/finite_bar.h"
#include "calc/quantity.h"
#include "response/chart_member.h"
#include "widgets/log_axes.h"

// What the response chart shows of a drive: a quantity, as a magnitude on a log axis
// or as a level in dB on a linear one, referred to the chart unit's system.
struct ChartQuantity {
    Quantity quantity = Quantity::Impedance;
    bool decibels = false;
};

// The quantity of a drive at a frequency, in the reciprocal of `unit` where it is not
// the impedance; none where it is not finite.
std::optional<std::complex<double>> QuantityAt(const ChartMember& member,
                                               double frequency, Drive drive,
                                               ImpedanceUnit unit, Quantity quantity);

// The same from the drive's impedance there, `impedance` (none where it is not
// finite), for a caller that has it already.
std::optional<std::complex<double>> QuantityOfImpedance(
    const ChartMember& member, double frequency, Drive drive,
    const std::optional<std::complex<double>>& impedance, Quantity quantity);

// The quantity's magnitude where the impedance's is `impedance` (infinite, zero or
// finite), infinite where the quantity is.
double QuantityMagnitude(Quantity quantity, double impedance, double frequency);

// Where a magnitude of the quantity stands on the chart's axis: itself, or its level in
// dB (minus infinity for zero, infinity for an infinite one).
double AxisValue(const ChartQuantity& shown, double magnitude, ImpedanceUnit unit);

// The axis title ("|Y| (m/(N s))", "|Z| (dB re 1 N s/m)"), the unit a value is read in
// ("m/(N s)", "dB re 1 m/(N s)") and the quantity's symbol ("|Y|"); a moment's
// ("|Z| (N m sec)", "1/(N m s)") where `moment`.
QString AxisTitle(const ChartQuantity& shown, ImpedanceUnit unit, bool moment = false);
QString ValueUnit(const ChartQuantity& shown, ImpedanceUnit unit, bool moment = false);
QString MagnitudeSymbol(Quantity quantity);

// A dB axis: whole tens around [low, high], and its ticks, at most about ten.
struct LevelRange {
    double low, high;
};
LevelRange LevelsAround(double low, double high);
std::vector<LogTick> LevelTicks(double low, double high);
