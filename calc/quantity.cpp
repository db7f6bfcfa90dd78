/*
 * Turns a complex impedance into the mobility or accelerance that follows from it, with the
 * matching phase, column name and decibel reference. Values pass through one reciprocal, times j 2
 * pi f for an accelerance, and come back as none where no finite number results. The functions
 * share only a constant table of unit endings, so they can be called in any order.
 */
#include "calc/quantity.h"

#include <cmath>
#include <numbers>

#include "calc/units.h"

namespace {

using Complex = std::complex<double>;

// Each impedance unit's ending, and the quantities' endings for it, by Quantity.
struct UnitNames {
    std::string_view impedance, mobility, accelerance;
};
// No ending here is the tail of another, so the order of the rows does not matter.
constexpr std::array<UnitNames, 4> kUnitNames{{
    {"lbf_sec_in", "in_per_lbf_sec", "in_per_lbf_sec2"},
    {"n_sec_m", "m_per_n_sec", "m_per_n_sec2"},
    {"lbf_in_sec", "per_lbf_in_sec", "per_lbf_in_sec2"},
    {"n_m_sec", "per_n_m_sec", "per_n_m_sec2"},
}};

bool IsFinite(Complex z) {
    return std::isfinite(z.real()) && std::isfinite(z.imag());
}

}  // namespace

std::optional<Complex> QuantityOf(Quantity quantity, Complex impedance,
                                  double frequency) {
    if (quantity == Quantity::Impedance) {
        return impedance;
    }
    if (impedance == Complex(0.0, 0.0)) {
        return std::nullopt;
    }
    const Complex mobility = 1.0 / impedance;
    const Complex value =
        quantity == Quantity::Mobility
            ? mobility
            : Complex(0.0, 2.0 * std::numbers::pi * frequency) * mobility;
    // A tiny but nonzero impedance gets past the zero test: 1e-310 has a reciprocal beyond the
    // range of a double.
    if (!IsFinite(value)) {
        return std::nullopt;
    }
    // -0.0 + 0.0 is 0.0, so a zero imaginary part cannot flip a phase from 180 to -180.
    return value + Complex(0.0, 0.0);  // no negative zeros in what is shown
}

double QuantityPhaseDegrees(Quantity quantity, double impedanceDegrees) {
    switch (quantity) {
        case Quantity::Impedance:
            return impedanceDegrees;
        case Quantity::Mobility:
            return -impedanceDegrees;
        case Quantity::Accelerance:
            // Nothing is wrapped: impedance phases from -90 to 90 give 180 down to 0.
            return 90 - impedanceDegrees;
    }
    return impedanceDegrees;
}

std::optional<Complex> QuantityOfInfinite(Quantity quantity) {
    if (quantity == Quantity::Impedance) {
        return std::nullopt;
    }
    return Complex(0.0, 0.0);
}

std::string QuantityColumn(std::string_view impedanceColumn, Quantity quantity) {
    if (quantity != Quantity::Impedance) {
        for (const UnitNames& names : kUnitNames) {
            if (impedanceColumn.ends_with("_" + std::string(names.impedance))) {
                // The stem keeps its underscore: center_real_n_sec_m gives center_real_, then
                // center_real_m_per_n_sec for a mobility.
                const std::string_view stem = impedanceColumn.substr(
                    0, impedanceColumn.size() - names.impedance.size());
                return std::string(stem).append(
                    quantity == Quantity::Mobility ? names.mobility : names.accelerance);
            }
        }
    }
    return std::string(impedanceColumn);
}

std::optional<double> Decibels(double magnitude, double reference) {
    const double level = 20.0 * std::log10(magnitude / reference);
    // A zero magnitude gives minus infinity here, which becomes none.
    if (!std::isfinite(level)) {
        return std::nullopt;
    }
    return level;
}

double ReferenceIn(Quantity quantity, DecibelReference reference, ImpedanceUnit unit) {
    const bool own =
        (reference == DecibelReference::Si) == (unit == ImpedanceUnit::NSecPerM);
    if (own) {
        return 1.0;
    }
    // An SI impedance is the US one times this; a mobility or accelerance divided.
    const double siPerUs = NewtonSecondsPerMetrePerLbfSecPerInch();
    const bool toUs = unit == ImpedanceUnit::LbfSecPerIn;
    const bool impedance = quantity == Quantity::Impedance;
    // The factor, about 175, is inverted for an impedance going to US units or a reciprocal
    // quantity going to SI: 1 N s/m is 1/175 lbf sec/in, but 1 m/(N s) is 175 in/(lbf sec).
    return toUs == impedance ? 1.0 / siPerUs : siPerUs;
}
