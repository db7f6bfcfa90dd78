// The measurement reader on any bytes, against a deliberately plain reader written
// here: lines split at LF, fields at commas, numbers by strtod. Where the bytes hold
// no quote, both must accept the same rows with the same numbers, or both refuse on
// the same line; with quotes, which only the CSV reader knows, a refusal must still
// name a line of the input.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/measurement.h"
#include "calc/units.h"

namespace {

using Complex = std::complex<double>;

// The abort is what makes the fuzzer record the input as a failure.
[[noreturn]] void Fail(const char* what, long line) {
    std::fprintf(stderr, "%s (line %ld)\n", what, line);
    std::abort();
}

struct PlainHeader {
    Drive drive;
    int quantity;  // 0 impedance, 1 mobility, 2 accelerance
    bool us, polar;
};

// Every header the file format allows, spelt out.
std::optional<PlainHeader> PlainHeaderOf(const std::vector<std::string>& names) {
    static const char* const kUnits[3][2] = {{"n_sec_m", "lbf_sec_in"},
                                             {"m_per_n_sec", "in_per_lbf_sec"},
                                             {"m_per_n_sec2", "in_per_lbf_sec2"}};
    if (names.size() != 3 || names[0] != "frequency_hz") {
        return std::nullopt;
    }
    // Tries all 24 combinations: two drives, three quantities, two unit systems, and polar or
    // rectangular form. The phase column carries no unit, so "center_magnitude_n_sec_m" goes with
    // plain "center_phase_deg".
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        const std::string d = drive == Drive::Center ? "center_" : "edge_";
        for (int q = 0; q < 3; ++q) {
            for (int us = 0; us < 2; ++us) {
                const std::string unit = kUnits[q][us];
                if (names[1] == d + "magnitude_" + unit && names[2] == d + "phase_deg") {
                    return PlainHeader{drive, q, us == 1, true};
                }
                if (names[1] == d + "real_" + unit && names[2] == d + "imag_" + unit) {
                    return PlainHeader{drive, q, us == 1, false};
                }
            }
        }
    }
    return std::nullopt;
}

std::string Trimmed(std::string_view field) {
    const std::size_t first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(field.substr(first, field.find_last_not_of(" \t") - first + 1));
}

// Always returns at least one field: an empty line gives one empty field, which ReadPlain takes as
// blank, and "a,,b" gives three with the middle one empty.
std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        // At the last field `comma` is npos, and substr cuts the oversized length to what is left
        // of the line.
        fields.push_back(Trimmed(line.substr(start, comma - start)));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

std::optional<double> PlainNumber(const std::string& text) {
    // strtod alone would also take "inf", "nan", hexadecimal and leading blanks; limiting the
    // characters first rules them out.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Text left over, as in "1e" or "1-2", is refused, and so is a number that overflows, such as
    // "1e999".
    if (end != text.c_str() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

struct PlainRead {
    std::vector<MeasuredPoint> points;
    long errorLine = 0;  // 0 where the file reads
    // A number or an impedance near the ends of a double's range, where two ways to
    // invert may round apart: only the refusal's line is held then.
    bool extreme = false;
};

bool Extreme(double value) {
    // Zero is exact and does not count as extreme. The negated range makes infinities and NaN
    // count.
    return value != 0 && !(std::abs(value) > 1e-100 && std::abs(value) < 1e100);
}

// One row: none, with the error's line set, where the row is refused.
std::optional<MeasuredPoint> PlainRow(const PlainHeader& header,
                                      const std::vector<std::string>& fields,
                                      bool& extreme) {
    if (fields.size() != 3) {
        return std::nullopt;
    }
    const auto f = PlainNumber(fields[0]), a = PlainNumber(fields[1]),
               b = PlainNumber(fields[2]);
    // The frequency must be above 0 in either form, and so must a polar magnitude; a phase or a
    // real or imaginary part may have any sign.
    if (!f || !a || !b || *f <= 0 || (header.polar && *a <= 0)) {
        return std::nullopt;
    }
    extreme = extreme || Extreme(*f) || Extreme(*a) || Extreme(*b);
    const Complex value = header.polar ? std::polar(*a, *b * 3.14159265358979323846 / 180)
                                       : Complex(*a, *b);
    const Complex jw(0, 2 * 3.14159265358979323846 * *f);
    // Each quantity is turned into an impedance: mobility is its reciprocal, and accelerance is jw
    // times mobility, so jw is divided by it.
    Complex z = header.quantity == 0   ? value
                : header.quantity == 1 ? 1.0 / value
                                       : jw / value;
    if (header.us) {
        // Converted after the inversion, when all three quantities are in lbf s/in and one factor
        // fits them all.
        z *= NewtonSecondsPerMetrePerLbfSecPerInch();
    }
    return MeasuredPoint{*f, z};
}

PlainRead ReadPlain(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    PlainRead read;
    std::optional<PlainHeader> header;
    long number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // A last line without an LF ends at the end of the text, and start = end + 1 then stops
        // the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // A CR is dropped only in front of an LF. One at the very end of the text stays in its
        // field and makes that line refused.
        if (end < text.size() && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        const auto fields = Fields(line);
        // Blank lines are skipped but already counted, so line numbers match the input. A line
        // holding only a comma has two fields and is not blank.
        if (fields.size() == 1 && fields[0].empty()) {
            continue;
        }
        if (!header) {
            header = PlainHeaderOf(fields);
            if (!header) {
                read.errorLine = number;
                return read;
            }
            continue;
        }
        const auto point = PlainRow(*header, fields, read.extreme);
        // Frequencies must strictly increase, so a repeated one is refused on its second line.
        if (!point ||
            (!read.points.empty() && point->frequency <= read.points.back().frequency)) {
            read.errorLine = number;
            return read;
        }
        const double size = std::abs(point->impedance);
        read.extreme = read.extreme || Extreme(size);
        if (!(size > 0) || !std::isfinite(size)) {
            read.errorLine = number;
            return read;
        }
        read.points.push_back(*point);
    }
    if (!header) {
        read.errorLine = 1;  // nothing but blank lines
    } else if (read.points.empty()) {
        // A header with no rows after it is refused on the last line read, blank lines included.
        read.errorLine = number;
    }
    return read;
}

void Compare(const std::variant<Measurement, MeasurementError>& read,
             std::string_view text) {
    const PlainRead plain = ReadPlain(text);
    // Skips the whole comparison, refusals included; LLVMFuzzerTestOneInput still checks that a
    // refusal's line lies within the input.
    if (plain.extreme) {
        return;
    }
    if (const auto* error = std::get_if<MeasurementError>(&read)) {
        // The plain reader's errorLine is 0 when it accepts, so a refusal by the measurement
        // reader alone fails here too.
        if (error->line != plain.errorLine) {
            Fail("the readers refuse on other lines", error->line);
        }
        return;
    }
    if (plain.errorLine != 0) {
        Fail("only the plain reader refuses", plain.errorLine);
    }
    const auto& points = std::get<Measurement>(read).points;
    if (points.size() != plain.points.size()) {
        Fail("the readers accept other rows", 0);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Complex& z = points[i].impedance;
        const Complex& expected = plain.points[i].impedance;
        // Frequencies must match exactly, as neither is computed from. Impedances may differ by
        // one part in 1e12, since the readers may round their arithmetic differently.
        if (points[i].frequency != plain.points[i].frequency ||
            std::abs(z - expected) > 1e-12 * std::abs(expected)) {
            Fail("the readers read other numbers", static_cast<long>(i));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The stream reads straight from the fuzzer's buffer. The cast only satisfies fmemopen's
    // signature: mode "rb" does not write.
    std::FILE* input = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (input == nullptr) {
        return 0;  // an empty input: fmemopen takes none
    }
    const auto read = ReadMeasurement(input);
    std::fclose(input);
    if (text.find('"') == std::string_view::npos) {
        Compare(read, text);
    }
    if (const auto* error = std::get_if<MeasurementError>(&read)) {
        const long lines =
            static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
        if (error->line < 1 || error->line > lines) {
            Fail("a refusal names no line of the input", error->line);
        }
    }
    return 0;
}
