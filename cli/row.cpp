/*
 * Turns the texts of one bar's inputs into a Bar, or into the first thing wrong with them. ReadBar
 * settles the material first, because CheckValues needs it to tell whether a modulus and a density
 * are required or refused. The unit and number helpers take one input each: one not given is no
 * error and leaves the target at the value it had.
 */
#include "cli/row.h"

#include <cmath>

#include "calc/number_text.h"
#include "calc/text/quoted.h"
#include "cli/names.h"

namespace {

template <class List>
std::string Listed(const List& entries) {
    std::string list;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        list.append(i == 0 ? "" : ", ").append(entries[i]);
    }
    return list;
}

std::string MaterialNames() {
    std::array<const char*, kMaterialList.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = MaterialName(kMaterialList[i]);
    }
    return Listed(names);
}

std::optional<InputError> ReadUnit(const InputTexts& inputs, Input input,
                                   const std::array<const char*, 2>& units,
                                   UnitSystem& unit) {
    if (!inputs[input]) {
        return std::nullopt;
    }
    const auto found = FindUnit(units, *inputs[input]);
    if (!found) {
        return InputError{input, Quoted(*inputs[input]) + " is none of " + Listed(units)};
    }
    unit = *found;
    return std::nullopt;
}

std::optional<InputError> ReadNumber(const InputTexts& inputs, Input input,
                                     std::optional<double>& number) {
    if (!inputs[input]) {
        return std::nullopt;
    }
    const auto value = ReadDecimalNumber(*inputs[input]);
    if (!value) {
        return InputError{input, Quoted(*inputs[input]) + " is not a decimal number"};
    }
    // A text can have the form of a number and still not fit a double, which gets a message of its
    // own.
    if (!std::isfinite(*value)) {
        return InputError{input, Quoted(*inputs[input]) + " is out of range"};
    }
    number = value;
    return std::nullopt;
}

// A library material brings its modulus and density; Other needs both typed.
std::optional<InputError> CheckValues(const Bar& bar, const InputTexts& inputs) {
    // The test is whether a text was given, not its value, so a typed 0 counts as given. A unit is
    // accepted with either kind of material.
    const bool other = bar.material == MaterialId::Other;
    for (const Input input : {kModulus, kDensity}) {
        if (other && !inputs[input]) {
            return InputError{input, "is needed with Other"};
        }
        if (!other && inputs[input]) {
            return InputError{input, Quoted(*inputs[input]) + " is given, but " +
                                         MaterialName(bar.material) +
                                         " brings its own (choose Other to type one)"};
        }
    }
    return std::nullopt;
}

}  // namespace

std::variant<Bar, InputError> ReadBar(const InputTexts& inputs) {
    Bar bar;
    if (inputs[kMaterial]) {
        const auto material = FindMaterial(*inputs[kMaterial]);
        if (!material) {
            return InputError{
                kMaterial, Quoted(*inputs[kMaterial]) + " is none of " + MaterialNames()};
        }
        bar.material = *material;
    }
    std::optional<double> modulus, density;
    // A braced list evaluates its elements in order, and all seven run before the loop returns the
    // first error. With a library material and the modulus 12abc, the message is therefore that
    // 12abc is not a decimal number, not that the material brings its own.
    for (auto error :
         {ReadUnit(inputs, kModulusUnit, kModulusUnits, bar.modulusUnit),
          ReadUnit(inputs, kDensityUnit, kDensityUnits, bar.densityUnit),
          ReadUnit(inputs, kAreaUnit, kAreaUnits, bar.areaUnit),
          ReadNumber(inputs, kModulus, modulus), ReadNumber(inputs, kDensity, density),
          ReadNumber(inputs, kArea, bar.area), CheckValues(bar, inputs)}) {
        if (error) {
            return *error;
        }
    }
    // With Other, CheckValues has made sure that both numbers are there, so the 0 is used only for
    // a library material.
    bar.modulus = modulus.value_or(0);
    bar.density = density.value_or(0);
    return bar;
}
