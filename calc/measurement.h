#pragma once

#include <complex>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/finite_bar.h"
#include "calc/quantity.h"

// A measured drive point response, as a shaker or a hammer test writes it: a CSV file
// whose header is the shell's own column names, `frequency_hz` and then a drive's
// magnitude and phase (`edge_magnitude_n_sec_m,edge_phase_deg`) or its real and
// imaginary parts (`center_real_m_per_n_sec,center_imag_m_per_n_sec`). The unit at the
// end names the quantity: lbf_sec_in or n_sec_m an impedance, in_per_lbf_sec or
// m_per_n_sec a mobility, in_per_lbf_sec2 or m_per_n_sec2 an accelerance.
struct MeasuredPoint {
    double frequency;                // Hz
    std::complex<double> impedance;  // N s/m, whatever the file held
};

struct Measurement {
    Drive drive;
    Quantity quantity;                  // as the file held it
    std::vector<MeasuredPoint> points;  // frequencies rising
};

// What is wrong with a file, on which line (from 1), in which field and with what
// text there.
enum class MeasurementProblem {
    Unreadable,     // a read failed, or a quoted field never closed
    NoHeader,       // the file holds nothing
    UnknownColumn,  // a header name that is none of the above
    HeaderForm,     // names that do not make one of the two forms
    FieldCount,     // a row with other than three fields
    NotANumber,
    NotAbove0,    // a frequency or a magnitude of 0 or below
    NotRising,    // a frequency not above the row's before
    BeyondRange,  // a value that has no finite impedance
    TooLong,      // a record longer than the reader keeps
    TooManyRows,
    NoRows,
};
enum class MeasuredField { None, Frequency, Magnitude, Phase, Real, Imaginary };

struct MeasurementError {
    MeasurementProblem problem;
    long line;
    MeasuredField field = MeasuredField::None;
    std::string text;  // the field's text, trimmed
};

// The most rows a measurement may hold.
inline constexpr std::size_t kMostMeasuredRows = 1'000'000;

std::variant<Measurement, MeasurementError> ReadMeasurement(std::FILE* input);

// The measured impedance at a frequency in a unit: its magnitude interpolated on
// log-log axes between the rows on either side, its phase along the shorter arc;
// none outside the measured range.
std::optional<std::complex<double>> MeasuredImpedanceAt(const Measurement& measurement,
                                                        double frequency,
                                                        ImpedanceUnit unit);
