#pragma once

#include <array>
#include <complex>
#include <optional>
#include <string>
#include <string_view>

#include "calc/finite_bar.h"

// What a response shows of a drive: the impedance F/v, the mobility v/F = 1/Z or the
// accelerance a/F = jw/Z (motion as e^{jwt}, so a = jw v); for a moment M/Omega,
// Omega/M and the angular accelerance. Nothing here keeps or writes state.
enum class Quantity { Impedance, Mobility, Accelerance };
inline constexpr std::array<std::string_view, 3> kQuantityNames{"impedance", "mobility",
                                                                "accelerance"};

// The quantity of an impedance in one unit at a frequency in Hz, in that unit's
// reciprocal (per second more for an accelerance); none where it is not finite, as a
// mobility where the impedance is zero. An SI mobility is the SI impedance's
// reciprocal: convert first, then invert.
std::optional<std::complex<double>> QuantityOf(Quantity quantity,
                                               std::complex<double> impedance,
                                               double frequency);

// The quantity's phase in degrees from the impedance's: the same for the impedance,
// its negative for a mobility, 90° less it for an accelerance (jw turns it a
// quarter). A curve whose impedance only scales keeps its impedance's phases.
double QuantityPhaseDegrees(Quantity quantity, double impedanceDegrees);

// Where the impedance is infinite (no loss, at an antiresonance): none for the
// impedance, zero for the others.
std::optional<std::complex<double>> QuantityOfInfinite(Quantity quantity);

// An impedance column's name for the quantity: the unit at its end becomes the
// quantity's (lbf_sec_in: in_per_lbf_sec, in_per_lbf_sec2; n_sec_m: m_per_n_sec,
// m_per_n_sec2; lbf_in_sec: per_lbf_in_sec, per_lbf_in_sec2; n_m_sec: per_n_m_sec,
// per_n_m_sec2). Any other name stays as it is.
std::string QuantityColumn(std::string_view impedanceColumn, Quantity quantity);

// A level in dB: 20 log10(magnitude / reference); none where the magnitude is zero or
// not finite.
std::optional<double> Decibels(double magnitude, double reference);

// Which unit a level is referred to: one of the SI unit (1 N s/m, 1 m/(N s),
// 1 m/(N s^2)) or of the US one (1 lbf sec/in, 1 in/(lbf sec), 1 in/(lbf sec^2)).
enum class DecibelReference { Si, Us };

// That reference as a force quantity's value in `unit`, by the calculator's factors:
// 1 where the unit is the reference's own.
double ReferenceIn(Quantity quantity, DecibelReference reference, ImpedanceUnit unit);
