// One recalculation without widgets, from three texts and four list selections; both
// result texts are compared with the reference model's.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/list_selections.h"
#include "calc/number_text.h"
#include "calc/result_texts.h"
#include "calc/results.h"
#include "fuzz/result_checks.h"
#include "tests/soak/reference_model.h"

namespace {

// The next text of the input, up to a NUL byte or the end.
std::string TakeText(std::string_view& rest) {
    const std::size_t end = std::min(rest.find('\0'), rest.size());
    std::string text(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return text;
}

}  // namespace

// Input: four bytes of selections (each may also be "none"), then the modulus,
// density and area texts separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    // As the lists would hold them; the dialog reads them through the same mapping.
    const int material = data[0] % 9 - 1;
    const int modulusUnit = data[1] % 3 - 1;
    const int densityUnit = data[2] % 3 - 1;
    const int areaUnit = data[3] % 3 - 1;
    RecalcInput input;
    input.material = MaterialOfList(material);
    input.modulusUnit = ModulusUnitOfList(modulusUnit);
    input.densityUnit = DensityUnitOfList(densityUnit);
    input.areaUnit = AreaUnitOfList(areaUnit);
    std::string_view rest(reinterpret_cast<const char*>(data + 4), size - 4);
    const std::string modulus = TakeText(rest);
    const std::string density = TakeText(rest);
    const std::string area = TakeText(rest);
    input.modulus = ReadDecimalPrefix(modulus);
    input.density = ReadDecimalPrefix(density);
    input.area = ReadDecimalPrefix(area);
    const RecalcResult result = ComputeResults(input);

    ReferenceModel model;
    model.choose(ReferenceModel::Material, material);
    model.choose(ReferenceModel::ModulusUnit, modulusUnit);
    model.choose(ReferenceModel::DensityUnit, densityUnit);
    model.choose(ReferenceModel::AreaUnit, areaUnit);
    model.setText(ReferenceModel::Modulus, modulus);
    model.setText(ReferenceModel::Density, density);
    model.setText(ReferenceModel::Area, area);
    ExpectSameText("speed",
                   result.speedValid ? SpeedText(result) : std::string(kNoResult),
                   model.speed(), true);
    ExpectSameText("impedance",
                   result.impedanceValid ? ImpedanceText(result) : std::string(kNoResult),
                   model.impedance(), true);
    return 0;
}
