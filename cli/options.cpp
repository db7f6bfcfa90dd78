#include "cli/options.h"

#include <array>
#include <initializer_list>
#include <optional>

#include "calc/text/quoted.h"
#include "cli/option_parser.h"

namespace {

using Text = std::optional<std::string_view>;
using Action = Options::Action;

// Where an option's value goes.
using Slot = Text& (*)(Options&);
template <Input input>
constexpr Slot kBarInput =
    [](Options& options) -> Text& { return options.inputs[input]; };
template <Text ResponseTexts::*text>
constexpr Slot kResponse =
    [](Options& options) -> Text& { return options.response.*text; };
template <Text Options::*text>
constexpr Slot kOwn = [](Options& options) -> Text& { return options.*text; };

std::optional<Format> FormatNamed(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, Format>, 3> kFormats{
        {{"text", Format::Text}, {"csv", Format::Csv}, {"json", Format::Json}}};
    for (const auto& [known, format] : kFormats) {
        if (name == known) {
            return format;
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckFormat(std::string_view name) {
    if (FormatNamed(name)) {
        return std::nullopt;
    }
    return "unknown format " + Quoted(name) + " (the formats are text, csv, json)";
}

struct OptionRow {
    OptionSpec spec;
    // The command the option is part of (a bar's inputs are part of its response
    // too); none for one that goes with any.
    std::optional<Action> action;
    Slot slot = nullptr;  // none: read where it is used, or a flag
};

// The value of a bar's or a response's option: never empty.
constexpr Takes kValue = Takes::NonEmptyValue;

// Every option, in the order a message names the first of several.
constexpr std::array kOptions{
    OptionRow{{"--material", kValue}, Action::Bar, kBarInput<kMaterial>},
    OptionRow{{"--modulus", kValue}, Action::Bar, kBarInput<kModulus>},
    OptionRow{{"--modulus-unit", kValue}, Action::Bar, kBarInput<kModulusUnit>},
    OptionRow{{"--density", kValue}, Action::Bar, kBarInput<kDensity>},
    OptionRow{{"--density-unit", kValue}, Action::Bar, kBarInput<kDensityUnit>},
    OptionRow{{"--area", kValue}, Action::Bar, kBarInput<kArea>},
    OptionRow{{"--area-unit", kValue}, Action::Bar, kBarInput<kAreaUnit>},
    OptionRow{{"--length", kValue}, Action::Response, kResponse<&ResponseTexts::length>},
    OptionRow{{"--length-unit", kValue},
              Action::Response,
              kResponse<&ResponseTexts::lengthUnit>},
    OptionRow{{"--loss-factor", kValue},
              Action::Response,
              kResponse<&ResponseTexts::lossFactor>},
    OptionRow{{"--ends", kValue}, Action::Response, kResponse<&ResponseTexts::ends>},
    OptionRow{
        {"--frequency", kValue}, Action::Response, kResponse<&ResponseTexts::frequency>},
    OptionRow{{"--sweep", kValue}, Action::Response, kResponse<&ResponseTexts::sweep>},
    OptionRow{{"--table", Takes::Value}, Action::Table, kOwn<&Options::table>},
    OptionRow{{"--format", Takes::Value, CheckFormat}, std::nullopt},
    OptionRow{{"--value", Takes::Value}, std::nullopt, kOwn<&Options::value>},
    OptionRow{{"--list-materials", Takes::Nothing}, Action::ListMaterials},
    OptionRow{{"-h", Takes::NothingElse}, Action::Help},
    OptionRow{{"--help", Takes::NothingElse}, Action::Help},
    OptionRow{{"--version", Takes::NothingElse}, Action::Version},
};
static_assert(kOptions.size() <= kMostOptions);

constexpr auto kSpecs = [] {
    std::array<OptionSpec, kOptions.size()> specs;
    for (std::size_t row = 0; row < kOptions.size(); ++row) {
        specs[row] = kOptions[row].spec;
    }
    return specs;
}();

// A row the code names: one that is not there is a build error.
constexpr std::size_t RowNamed(std::string_view name) {
    return RowOf(kSpecs, name).value();
}

constexpr OptionSet Named(std::initializer_list<std::string_view> names) {
    OptionSet set = 0;
    for (const std::string_view name : names) {
        set |= OptionSet{1} << RowNamed(name);
    }
    return set;
}

constexpr OptionSet PartOf(Action action) {
    OptionSet set = 0;
    for (std::size_t row = 0; row < kOptions.size(); ++row) {
        set |= kOptions[row].action == action ? OptionSet{1} << row : 0;
    }
    return set;
}

constexpr OptionSet kEvery = (OptionSet{1} << kOptions.size()) - 1;

// Which options go together, in the order they are checked: the first rule a command
// line breaks is the one reported.
constexpr std::array kRules{
    OptionRule{OptionRule::Excludes, Named({"--list-materials"}),
               kEvery & ~Named({"--list-materials", "--format"}),
               "--list-materials takes no other option but --format"},
    OptionRule{OptionRule::Excludes, Named({"--value"}), Named({"--table"}),
               "--value prints one number, with no --table"},
    OptionRule{OptionRule::Excludes, Named({"--value"}), Named({"--format"}),
               "--value prints one number, with no --format"},
    OptionRule{OptionRule::Excludes, Named({"--table"}), PartOf(Action::Response),
               "--table computes the bars of the table, not a response"},
    OptionRule{OptionRule::Excludes, Named({"--table"}), PartOf(Action::Bar),
               "--table takes its bars from the table, not from options"},
    OptionRule{OptionRule::Excludes, Named({"--frequency"}), Named({"--sweep"})},
    OptionRule{OptionRule::Needs, Named({"--frequency", "--sweep"}), Named({"--length"})},
    OptionRule{OptionRule::Needs, PartOf(Action::Response),
               Named({"--frequency", "--sweep"})},
    OptionRule{OptionRule::Excludes, Named({"--value"}), Named({"--sweep"}),
               "--value takes one --frequency, not a --sweep"},
};

// The options' values in their places, and the command they are part of.
Options Placed(const GivenOptions& given) {
    Options options;
    for (std::size_t row = 0; row < kOptions.size(); ++row) {
        if (!given[row]) {
            continue;
        }
        if (kOptions[row].slot != nullptr) {
            kOptions[row].slot(options) = given[row];
        }
        if (kOptions[row].action && kOptions[row].action != Action::Bar) {
            options.action = *kOptions[row].action;
        }
    }
    return options;
}

}  // namespace

std::string OptionFor(Input input) {
    std::string option = "--" + std::string(kInputNames[input]);
    for (char& c : option) {
        c = c == '_' ? '-' : c;
    }
    return option;
}

std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> args) {
    auto scanned = ScanOptions(kSpecs, args);
    if (auto* error = std::get_if<std::string>(&scanned)) {
        return std::move(*error);
    }
    const GivenOptions& given = std::get<GivenOptions>(scanned);
    Options options = Placed(given);
    if (options.action == Action::Help || options.action == Action::Version) {
        return options;
    }
    if (auto broken = BrokenRule(kSpecs, kRules, given)) {
        return std::move(*broken);
    }
    const Text formatName = given[RowNamed("--format")];
    const auto format = formatName ? FormatNamed(*formatName) : std::nullopt;
    const bool table = options.action == Action::Table;
    if (table && format == Format::Text) {
        return "a table is written as csv or json, not as text";
    }
    options.format = format.value_or(table ? Format::Csv : Format::Text);
    return options;
}
