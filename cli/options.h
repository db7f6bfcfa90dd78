#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cli/output.h"
#include "cli/row.h"

// The options of a finite bar's response, as given: --length and either --frequency or
// --sweep, never both (ParseOptions allows nothing else).
struct ResponseTexts {
    std::optional<std::string_view> length, lengthUnit, lossFactor, ends, frequency,
        sweep;
};

// What the command line asks for.
struct Options {
    enum class Action { Bar, Response, Table, ListMaterials, Help, Version };
    Action action = Action::Bar;
    InputTexts inputs;                      // one bar
    ResponseTexts response;                 // its response, where any of these is given
    std::optional<std::string_view> table;  // a file, or "-" for standard input
    Format format = Format::Text;
    // The one number to print, by its column's name.
    std::optional<std::string_view> value;
};

// The options, or one line saying what is wrong with them: an option unknown, given
// twice, without its value (a value never begins with --, but for --name=--value) or
// with options it does not go with.
std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> args);

// The option that gives an input ("--modulus-unit").
std::string OptionFor(Input input);
