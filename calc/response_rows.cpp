#include "calc/response_rows.h"

#include <cmath>
#include <numbers>

#include "calc/number_text.h"

namespace {

// Real, imaginary and magnitude in one unit, from `first`.
void PutImpedance(ResponseRow& row, std::size_t first,
                  const std::optional<std::complex<double>>& z) {
    if (z) {
        row[first] = z->real();
        row[first + 1] = z->imag();
        row[first + 2] = std::abs(*z);
    }
}

// The seven columns of one drive, from `first`.
void PutDrive(ResponseRow& row, std::size_t first, const FiniteBar& bar,
              const ResponseFactors& factors, Drive drive) {
    const auto us = Impedance(bar, factors, drive, ImpedanceUnit::LbfSecPerIn);
    const auto si = Impedance(bar, factors, drive, ImpedanceUnit::NSecPerM);
    PutImpedance(row, first, us);
    PutImpedance(row, first + 3, si);
    if (us && si) {
        row[first + 6] = PhaseDegrees(*us);
    }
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
        PutDrive(row, 1, *bar, factors, Drive::Centre);
        PutDrive(row, 8, *bar, factors, Drive::End);
    }
    return row;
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
