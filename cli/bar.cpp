#include "cli/bar.h"

#include "calc/properties.h"
#include "calc/result_texts.h"

namespace {

std::string ShownText(double value) {
    const std::string text = MaterialValueText(value);
    return text.substr(text.find_first_not_of(' '));
}

}  // namespace

std::optional<std::array<std::string, 2>> ShownValueTexts(const Bar& bar) {
    const auto library = LibraryProperties(bar.material);
    if (!library) {
        return std::nullopt;
    }
    return std::array{
        ShownText(bar.modulusUnit == UNIT_US ? library->modulusPsi : library->modulusPa),
        ShownText(bar.densityUnit == UNIT_US ? library->densityLbmIn3
                                             : library->densityKgM3)};
}

RecalcResult ComputeBar(const Bar& bar) {
    RecalcInput input;
    input.material = bar.material;
    input.modulusUnit = bar.modulusUnit;
    input.densityUnit = bar.densityUnit;
    input.areaUnit = bar.areaUnit;
    input.area = bar.area.value_or(0);
    const auto shown = ShownLibraryValues(bar.material, bar.modulusUnit, bar.densityUnit);
    input.modulus = shown ? shown->modulus : bar.modulus;
    input.density = shown ? shown->density : bar.density;
    return ComputeResults(input);
}
