#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/bar.h"

// The inputs of one bar, by name: a row of a table, or the options of a command line.
enum Input {
    kMaterial,
    kModulus,
    kModulusUnit,
    kDensity,
    kDensityUnit,
    kArea,
    kAreaUnit
};
inline constexpr std::array<std::string_view, 7> kInputNames{
    "material",     "modulus", "modulus_unit", "density",
    "density_unit", "area",    "area_unit"};

// Each input's text, none where it is not given.
using InputTexts = std::array<std::optional<std::string_view>, 7>;

// What is wrong with one input.
struct InputError {
    Input input;
    std::string what;  // "'12abc' is not a decimal number"
};

// The bar the inputs describe, as the window would be set for them: no material is
// Other, no unit the list's first; Other takes a modulus and a density, a library
// material neither; no area leaves the area box empty. Numbers are whole decimal
// numbers, read with a point in any locale.
std::variant<Bar, InputError> ReadBar(const InputTexts& inputs);
