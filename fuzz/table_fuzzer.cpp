// quenlix-calc's table reader on any bytes. Every row it accepts is set up in the
// reference model as a user would set up the window, and both result texts must be
// the model's.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "calc/list_selections.h"
#include "calc/result_texts.h"
#include "calc/units.h"
#include "cli/csv.h"
#include "cli/names.h"
#include "cli/row.h"
#include "cli/table.h"
#include "fuzz/result_checks.h"
#include "tests/soak/reference_model.h"

namespace {

// Holds each accepted row against the model.
class ModelChecker final : public RowWriter {
public:
    // Keeps a copy of the column names, because row() receives only the fields and matches them to
    // inputs by position.
    void begin(std::span<const std::string> columns) override {
        m_columns.assign(columns.begin(), columns.end());
    }
    bool row(std::span<const std::string_view> fields,
             const RecalcResult& result) override {
        // Indexed by input, not by column. An input without a column keeps an empty view, so it is
        // handled just like a blank field. If two columns name the same input, the later one wins.
        std::array<std::string_view, kInputNames.size()> field{};
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            for (std::size_t input = 0; input < kInputNames.size(); ++input) {
                if (m_columns[i] == kInputNames[input]) {
                    field[input] = TrimmedField(fields[i]);
                }
            }
        }
        // An empty field selects list row 0. For a name that FindUnit does not find, value()
        // throws instead of letting a default hide it.
        const auto unit = [&](Input input, const std::array<const char*, 2>& units) {
            return field[input].empty() ? 0
                                        : static_cast<int>(ListIndex(
                                              FindUnit(units, field[input]).value()));
        };
        // A new model for each row, so no choice or text carries over from the row before.
        ReferenceModel model;
        // With no material named, row 7 is chosen, the one selection for which the modulus and
        // density fields are handed to the model below.
        const int material =
            field[kMaterial].empty()
                ? 7
                : ListSelectionOf(FindMaterial(field[kMaterial]).value());
        model.choose(ReferenceModel::Material, material);
        model.choose(ReferenceModel::ModulusUnit, unit(kModulusUnit, kModulusUnits));
        model.choose(ReferenceModel::DensityUnit, unit(kDensityUnit, kDensityUnits));
        model.choose(ReferenceModel::AreaUnit, unit(kAreaUnit, kAreaUnits));
        if (material == 7) {
            model.setText(ReferenceModel::Modulus, std::string(field[kModulus]));
            model.setText(ReferenceModel::Density, std::string(field[kDensity]));
        }
        model.setText(ReferenceModel::Area, std::string(field[kArea]));
        ExpectSameText("speed",
                       result.speedValid ? SpeedText(result) : std::string(kNoResult),
                       model.speed(), true);
        ExpectSameText(
            "impedance",
            result.impedanceValid ? ImpedanceText(result) : std::string(kNoResult),
            model.impedance(), true);
        return true;
    }
    void end() override {}

private:
    // Entry i names the input that fields[i] of each row belongs to.
    std::vector<std::string> m_columns;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The stream reads the fuzzer's bytes in place; mode "rb" never writes to them, which makes
    // the const_cast permissible.
    std::FILE* input = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (input == nullptr) {
        return 0;  // an empty input: fmemopen takes none
    }
    ModelChecker checker;
    // The callback discards the messages it is given, so malformed tables do not flood the
    // fuzzer's output.
    RunTable(input, "the table", checker, [](const std::string&) {});
    std::fclose(input);
    return 0;
}
