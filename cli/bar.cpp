#include "cli/bar.h"

#include "calc/properties.h"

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
