#include "calc/response_rows.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "calc/number_text.h"

namespace {

// The seven columns of one drive, from `first`: for each unit the real and imaginary
// parts and the magnitude, then the phase, which the units share. A magnitude beyond
// the range of a double stays blank beside its finite parts.
void PutDrive(ResponseRow& row, std::size_t first, const FiniteBar& bar,
              const ResponseFactors& factors, Drive drive) {
    const auto us = Impedance(bar, factors, drive, ImpedanceUnit::LbfSecPerIn);
    const auto si = Impedance(bar, factors, drive, ImpedanceUnit::NSecPerM);
    if (!us || !si) {
        return;
    }
    std::size_t column = first;
    for (const std::complex<double> z : {*us, *si}) {
        row[column++] = z.real();
        row[column++] = z.imag();
        if (const double magnitude = std::abs(z); std::isfinite(magnitude)) {
            row[column] = magnitude;
        }
        ++column;
    }
    row[column] = PhaseDegrees(*us);
}

}  // namespace

double PhaseDegrees(std::complex<double> z) {
    return std::arg(z) * (180.0 / std::numbers::pi);
}

ResponseRow ResponseRowAt(const std::optional<FiniteBar>& bar, double frequency) {
    ResponseRow row{};
    row[0] = frequency;
    if (bar) {
        const ResponseFactors factors = FactorsAt(*bar, frequency);
        PutDrive(row, 1, *bar, factors, Drive::Center);
        PutDrive(row, 8, *bar, factors, Drive::Edge);
    }
    return row;
}

bool HoldsValueBeyondRange(const std::optional<FiniteBar>& bar, const ResponseRow& row) {
    if (!bar) {
        return false;
    }
    for (const auto& [drive, first] :
         {std::pair{Drive::Center, 1}, std::pair{Drive::Edge, 8}}) {
        const auto columns = std::span(row).subspan(first, 7);
        if (!ImpedanceIsInfinite(*bar, *row[0], drive) &&
            std::ranges::any_of(columns, [](const auto& value) { return !value; })) {
            return true;
        }
    }
    return false;
}

void AppendResponseCsvHeader(std::string& out) {
    for (const std::string_view column : kResponseColumns) {
        out.append(column) += ',';
    }
    out.back() = '\n';
}

void AppendResponseCsvRow(std::string& out, const ResponseRow& row) {
    for (const auto& value : row) {
        if (value) {
            AppendShortestText(out, *value);
        }
        out += ',';
    }
    out.back() = '\n';
}
