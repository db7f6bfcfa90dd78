#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cli/output.h"
#include "cli/row.h"

// The options of a finite bar's response, as given.
struct ResponseTexts {
    std::optional<std::string_view> length, lengthUnit, lossFactor, ends, frequency,
        sweep;
};

// What the command line asks for.
struct Options {
    enum class Action { Bar, Response, Table, ListMaterials, Help, Version };
    Action action = Action::Bar;
    InputTexts inputs;       // one bar
    ResponseTexts response;  // its response, where any of these is given
    std::string_view table;  // a file, or "-" for standard input
    Format format = Format::Text;
    // The one number to print, by its column's name.
    std::optional<std::string_view> value;
};

// The options, or one line saying what is wrong with them.
std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> args);

// The option that gives an input ("--modulus-unit").
std::string OptionFor(Input input);
