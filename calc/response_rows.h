#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include "calc/finite_bar.h"
#include "calc/quantity.h"

// A finite bar's response at one frequency as a row of numbers, for the shell and the
// response window's export alike: the frequency, then for the center and the end
// drive the real and imaginary parts and the magnitude in each impedance unit, and the
// phase in degrees. None where the impedance is infinite or beyond the range of a
// double.
inline constexpr std::array<std::string_view, 15> kResponseColumns{
    "frequency_hz",
    "center_real_lbf_sec_in",
    "center_imag_lbf_sec_in",
    "center_magnitude_lbf_sec_in",
    "center_real_n_sec_m",
    "center_imag_n_sec_m",
    "center_magnitude_n_sec_m",
    "center_phase_deg",
    "edge_real_lbf_sec_in",
    "edge_imag_lbf_sec_in",
    "edge_magnitude_lbf_sec_in",
    "edge_real_n_sec_m",
    "edge_imag_n_sec_m",
    "edge_magnitude_n_sec_m",
    "edge_phase_deg"};

using ResponseRow = std::array<std::optional<double>, kResponseColumns.size()>;

// The row of a bar at a frequency, its numbers the quantity's in place of the
// impedance's; a bar that has no impedance leaves every number but the frequency blank.
ResponseRow ResponseRowAt(const std::optional<FiniteBar>& bar, double frequency,
                          Quantity quantity = Quantity::Impedance);

// Whether a row of the bar leaves a number blank that is finite in the model but
// beyond the range of a double; a blank where the quantity is infinite (an impedance
// at an antiresonance, a mobility at a resonance, without loss) is none.
bool HoldsValueBeyondRange(const std::optional<FiniteBar>& bar, const ResponseRow& row,
                           Quantity quantity = Quantity::Impedance);

// The columns' names for a quantity, in kResponseColumns' order.
std::vector<std::string> ResponseColumns(Quantity quantity);

// The angle of a complex impedance in degrees, -180 to 180.
double PhaseDegrees(std::complex<double> z);

// CSV: the header line, and a row's line, each number the shortest text that reads
// back as the same double, a blank an empty field.
void AppendResponseCsvHeader(std::string& out);
void AppendQuantityCsvHeader(std::string& out, Quantity quantity);
void AppendResponseCsvRow(std::string& out, const ResponseRow& row);
