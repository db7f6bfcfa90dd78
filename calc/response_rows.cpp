#include "calc/response_rows.h"

#include <cmath>
#include <numbers>

#include "calc/number_text.h"

namespace {

// The seven columns of one drive, from `first`: for each unit the real and imaginary
// parts and the magnitude, then the phase, which the units share. Each impedance is
// Z0 times the same factor, so the magnitude and phase are the factor's, once.
void PutDrive(ResponseRow& row, std::size_t first, const FiniteBar& bar,
              const ResponseFactors& factors, Drive drive) {
    const auto us = Impedance(bar, factors, drive, ImpedanceUnit::LbfSecPerIn);
    const auto si = Impedance(bar, factors, drive, ImpedanceUnit::NSecPerM);
    if (!us || !si) {
        return;
    }
    const std::complex<double> factor =
        drive == Drive::Centre ? factors.centre : factors.edge;
    const double magnitude = std::sqrt(std::norm(factor));
    std::size_t column = first;
    for (const auto& [z, unit] : {std::pair{*us, ImpedanceUnit::LbfSecPerIn},
                                  std::pair{*si, ImpedanceUnit::NSecPerM}}) {
        row[column++] = z.real();
        row[column++] = z.imag();
        row[column++] = bar.edgeImpedance[static_cast<int>(unit)] * magnitude;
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
