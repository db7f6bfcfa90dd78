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
// The quantity of a drive in one unit; where the impedance is not finite, its value
// at an infinite impedance, if the model's is.
std::optional<std::complex<double>> DriveQuantity(const FiniteBar& bar,
                                                  const ResponseFactors& factors,
                                                  double frequency, Drive drive,
                                                  ImpedanceUnit unit, Quantity quantity) {
    if (const auto z = Impedance(bar, factors, drive, unit)) {
        return QuantityOf(quantity, *z, frequency);
    }
    if (ImpedanceIsInfinite(bar, frequency, drive)) {
        return QuantityOfInfinite(quantity);
    }
    return std::nullopt;
}

void PutDrive(ResponseRow& row, std::size_t first, const FiniteBar& bar,
              const ResponseFactors& factors, Drive drive, Quantity quantity) {
    const double f = *row[0];
    const auto us =
        DriveQuantity(bar, factors, f, drive, ImpedanceUnit::LbfSecPerIn, quantity);
    const auto si =
        DriveQuantity(bar, factors, f, drive, ImpedanceUnit::NSecPerM, quantity);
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

// Without loss, an impedance at an antiresonance; a mobility or an accelerance where
// the impedance is zero, at a resonance.
bool QuantityIsInfinite(const FiniteBar& bar, double frequency, Drive drive,
                        Quantity quantity) {
    if (quantity == Quantity::Impedance) {
        return ImpedanceIsInfinite(bar, frequency, drive);
    }
    const auto z =
        Impedance(bar, FactorsAt(bar, frequency), drive, ImpedanceUnit::LbfSecPerIn);
    return z == std::complex<double>(0.0, 0.0);
}

}  // namespace

double PhaseDegrees(std::complex<double> z) {
    return std::arg(z) * (180.0 / std::numbers::pi);
}

ResponseRow ResponseRowAt(const std::optional<FiniteBar>& bar, double frequency,
                          Quantity quantity) {
    ResponseRow row{};
    row[0] = frequency;
    if (bar) {
        const ResponseFactors factors = FactorsAt(*bar, frequency);
        PutDrive(row, 1, *bar, factors, Drive::Center, quantity);
        PutDrive(row, 8, *bar, factors, Drive::Edge, quantity);
    }
    return row;
}

bool HoldsValueBeyondRange(const std::optional<FiniteBar>& bar, const ResponseRow& row,
                           Quantity quantity) {
    if (!bar) {
        return false;
    }
    for (const auto& [drive, first] :
         {std::pair{Drive::Center, 1}, std::pair{Drive::Edge, 8}}) {
        const auto columns = std::span(row).subspan(first, 7);
        if (std::ranges::any_of(columns, [](const auto& value) { return !value; }) &&
            !QuantityIsInfinite(*bar, *row[0], drive, quantity)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> ResponseColumns(Quantity quantity) {
    std::vector<std::string> columns;
    for (const std::string_view column : kResponseColumns) {
        columns.push_back(QuantityColumn(column, quantity));
    }
    return columns;
}

void AppendResponseCsvHeader(std::string& out) {
    AppendQuantityCsvHeader(out, Quantity::Impedance);
}

void AppendQuantityCsvHeader(std::string& out, Quantity quantity) {
    for (const std::string& column : ResponseColumns(quantity)) {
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
