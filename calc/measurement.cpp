/*
 * Reads a measured response from CSV into impedances in N s/m and interpolates between its rows.
 * ReadMeasurement takes the first record that is not blank as the header, which ReadHeader turns
 * into a HeaderForm; ReadRow then uses that form to convert each later row. The first problem
 * found ends the reading and is returned in place of the measurement. Points are kept only while
 * their frequencies strictly rise and their impedances are finite and nonzero, and
 * MeasuredImpedanceAt rests on both for its search and its logarithms.
 */
#include "calc/measurement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "calc/csv_reader.h"
#include "calc/number_text.h"
#include "calc/response_rows.h"
#include "calc/units.h"

namespace {

using Complex = std::complex<double>;

MeasurementError ProblemOn(MeasurementProblem problem, long line) {
    return {problem, line, MeasuredField::None, {}};
}

// What a file's header says: which drive, which quantity, in which unit system, and
// whether the numbers are a magnitude and a phase or a real and an imaginary part.
struct HeaderForm {
    Drive drive;
    Quantity quantity;
    ImpedanceUnit unit;
    bool polar;
};

// A value column of the shell's: its drive, part, quantity and unit.
struct ValueColumn {
    Drive drive;
    MeasuredField field;
    Quantity quantity;
    ImpedanceUnit unit;
};

// Builds each name a column may have and compares, rather than taking the name apart, so the
// units' spelling stays with QuantityColumn. A phase column names no unit, so the quantity and
// unit returned for it are fillers that ReadHeader must not compare.
std::optional<ValueColumn> ValueColumnNamed(std::string_view name) {
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        const std::string stem = drive == Drive::Center ? "center_" : "edge_";
        if (name == stem + "phase_deg") {
            return ValueColumn{drive, MeasuredField::Phase, Quantity::Impedance,
                               ImpedanceUnit::NSecPerM};
        }
        for (const auto& [part, field] :
             {std::pair{"magnitude_", MeasuredField::Magnitude},
              std::pair{"real_", MeasuredField::Real},
              std::pair{"imag_", MeasuredField::Imaginary}}) {
            for (const auto& [unit, unitName] :
                 {std::pair{ImpedanceUnit::LbfSecPerIn, "lbf_sec_in"},
                  std::pair{ImpedanceUnit::NSecPerM, "n_sec_m"}}) {
                for (std::size_t q = 0; q < kQuantityNames.size(); ++q) {
                    const auto quantity = static_cast<Quantity>(q);
                    if (name == QuantityColumn(stem + part + unitName, quantity)) {
                        return ValueColumn{drive, field, quantity, unit};
                    }
                }
            }
        }
    }
    return std::nullopt;
}

std::variant<HeaderForm, MeasurementError> ReadHeader(
    const std::vector<std::string>& fields, long line) {
    std::vector<ValueColumn> columns;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view name = TrimmedField(fields[i]);
        const auto column = ValueColumnNamed(name);
        // The first name must be frequency_hz and each later one a value column, so frequency_hz
        // in second place is an unknown column too. Past this test, column holds a value whenever
        // i > 0.
        if (!(i == 0 ? name == "frequency_hz" : column.has_value())) {
            return MeasurementError{MeasurementProblem::UnknownColumn, line,
                                    MeasuredField::None, std::string(name)};
        }
        if (i > 0) {
            columns.push_back(*column);
        }
    }
    // The size test comes first because the others index two columns; a header of frequency_hz
    // alone stops there. Order counts as well: phase before magnitude matches neither form.
    const auto form = [&](MeasuredField first, MeasuredField second) {
        return columns.size() == 2 && columns[0].field == first &&
               columns[1].field == second && columns[0].drive == columns[1].drive &&
               (second == MeasuredField::Phase ||
                (columns[0].quantity == columns[1].quantity &&
                 columns[0].unit == columns[1].unit));
    };
    const bool polar = form(MeasuredField::Magnitude, MeasuredField::Phase);
    if (!polar && !form(MeasuredField::Real, MeasuredField::Imaginary)) {
        return ProblemOn(MeasurementProblem::HeaderForm, line);
    }
    return HeaderForm{columns[0].drive, columns[0].quantity, columns[0].unit, polar};
}

// A row's point, as an impedance in N s/m, or what is wrong with it.
std::variant<MeasuredPoint, MeasurementError> ReadRow(
    const HeaderForm& form, const std::vector<std::string>& fields, long line) {
    const std::array<MeasuredField, 3> names{
        MeasuredField::Frequency,
        form.polar ? MeasuredField::Magnitude : MeasuredField::Real,
        form.polar ? MeasuredField::Phase : MeasuredField::Imaginary};
    std::array<double, 3> numbers{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view text = TrimmedField(fields[i]);
        const auto number = ReadDecimalNumber(text);
        // ReadDecimalNumber gives infinity for a number too large for a double, such as 1e999, so
        // having a value is not enough.
        if (!number || !std::isfinite(*number)) {
            return MeasurementError{MeasurementProblem::NotANumber, line, names[i],
                                    std::string(text)};
        }
        numbers[i] = *number;
        const bool positive = i == 0 || (i == 1 && form.polar);
        if (positive && !(*number > 0)) {
            return MeasurementError{MeasurementProblem::NotAbove0, line, names[i],
                                    std::string(text)};
        }
    }
    const double frequency = numbers[0];
    const Complex value =
        form.polar ? std::polar(numbers[1], numbers[2] * std::numbers::pi / 180)
                   : Complex(numbers[1], numbers[2]);
    // Each quantity is its own way back: 1/(1/Z) and jw/(jw/Z) are Z again.
    auto impedance = value == Complex(0, 0) ? std::nullopt
                                            : QuantityOf(form.quantity, value, frequency);
    // The inversion in QuantityOf comes first, so one factor serves all three quantities: a
    // mobility of 0.5 in/(lbf s) is already 2 lbf s/in here.
    if (impedance && form.unit == ImpedanceUnit::LbfSecPerIn) {
        *impedance *= NewtonSecondsPerMetrePerLbfSecPerInch();
    }
    // Zero is refused along with infinity because MeasuredImpedanceAt divides by impedances and
    // takes their logarithms.
    if (!impedance || !std::isfinite(std::abs(*impedance)) || std::abs(*impedance) == 0) {
        return ProblemOn(MeasurementProblem::BeyondRange, line);
    }
    return MeasuredPoint{frequency, *impedance};
}

bool IsBlank(const std::vector<std::string>& fields) {
    return fields.size() == 1 && TrimmedField(fields[0]).empty();
}

}  // namespace

std::variant<Measurement, MeasurementError> ReadMeasurement(std::FILE* input) {
    CsvReader reader(input);
    std::vector<std::string> fields;
    std::optional<HeaderForm> form;
    Measurement measurement{};
    while (reader.next(fields)) {
        const long line = reader.line();
        if (reader.failed()) {
            return ProblemOn(MeasurementProblem::Unreadable, line);
        }
        if (reader.recordTooLong()) {
            return ProblemOn(MeasurementProblem::TooLong, line);
        }
        if (IsBlank(fields)) {
            continue;
        }
        if (!form) {
            auto header = ReadHeader(fields, line);
            if (auto* error = std::get_if<MeasurementError>(&header)) {
                return *error;
            }
            form = std::get<HeaderForm>(header);
            reader.keepFields(4);  // one more than a row holds, to tell it is too many
            continue;
        }
        // ReadRow indexes three fields unchecked, so the count must be settled before it is
        // called.
        if (reader.fieldCount() != 3) {
            return MeasurementError{MeasurementProblem::FieldCount, line,
                                    MeasuredField::None,
                                    std::to_string(reader.fieldCount())};
        }
        auto row = ReadRow(*form, fields, line);
        if (auto* error = std::get_if<MeasurementError>(&row)) {
            return *error;
        }
        // Frequencies must strictly rise, so a repeated one is refused as well: after 10 and 20, a
        // second 20 is NotRising. Equal neighbours would make the interpolation divide by log(1),
        // which is 0.
        const MeasuredPoint& point = std::get<MeasuredPoint>(row);
        if (!measurement.points.empty() &&
            !(point.frequency > measurement.points.back().frequency)) {
            return MeasurementError{MeasurementProblem::NotRising, line,
                                    MeasuredField::Frequency,
                                    std::string(TrimmedField(fields[0]))};
        }
        // Tested before the point is added, so a file of exactly kMostMeasuredRows rows still
        // passes.
        if (measurement.points.size() == kMostMeasuredRows) {
            return ProblemOn(MeasurementProblem::TooManyRows, line);
        }
        measurement.points.push_back(point);
    }
    const long last = std::max(reader.line(), 1L);
    // Checked before the two tests below, so that a read that failed early is not reported as a
    // file without header or rows.
    if (reader.failed()) {
        return ProblemOn(MeasurementProblem::Unreadable, last);
    }
    if (!form) {
        return ProblemOn(MeasurementProblem::NoHeader, 1);
    }
    if (measurement.points.empty()) {
        return ProblemOn(MeasurementProblem::NoRows, last);
    }
    measurement.drive = form->drive;
    measurement.quantity = form->quantity;
    return measurement;
}

std::optional<Complex> MeasuredImpedanceAt(const Measurement& measurement,
                                           double frequency, ImpedanceUnit unit) {
    const auto& points = measurement.points;
    const auto after = std::lower_bound(
        points.begin(), points.end(), frequency,
        [](const MeasuredPoint& point, double f) { return point.frequency < f; });
    // With rows at 10, 20 and 40 Hz, 50 finds the end and 5 finds the first row without matching
    // it, so both give none; 10 matches the first row and passes.
    if (after == points.end() ||
        (after == points.begin() && after->frequency != frequency)) {
        return std::nullopt;
    }
    const double scale = unit == ImpedanceUnit::NSecPerM
                             ? 1.0
                             : 1.0 / NewtonSecondsPerMetrePerLbfSecPerInch();
    // An exact match needs no interpolation, and at the first row there is none before it to
    // interpolate from.
    if (after->frequency == frequency) {
        return after->impedance * scale;
    }
    const MeasuredPoint& before = *(after - 1);
    // The place between the rows on a log axis: 20 Hz between 10 and 40 gives log 2 / log 4 = 0.5,
    // and magnitudes of 100 and 400 then meet at 200.
    const double t = std::log(frequency / before.frequency) /
                     std::log(after->frequency / before.frequency);
    const double magnitude = std::exp(std::lerp(std::log(std::abs(before.impedance)),
                                                std::log(std::abs(after->impedance)), t));
    // The turn from one phase to the next, the shorter way round.
    const double turn = std::arg(after->impedance / before.impedance);
    // From 170 to -170 degrees the turn is +20, so halfway is 180, not 0; the sum may run past
    // 180, which std::polar takes as it comes.
    return std::polar(magnitude * scale, std::arg(before.impedance) + t * turn);
}
