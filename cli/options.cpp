/*
 * Turns the command line into an Options value, or into one line saying what is wrong. One table
 * drives it: a row's index is also the place of its value in what ScanOptions returns and its bit
 * in an OptionSet, so scan, placing and rules share one numbering. Values are placed first, which
 * also picks a command; then the wave and section choose the rule lists to check, and the output
 * format is settled last. Options holds views of text, not copies, so that text must outlive it.
 */
#include "cli/options.h"

#include <array>
#include <initializer_list>
#include <optional>

#include "calc/quantity.h"
#include "calc/text/quoted.h"
#include "cli/names.h"
#include "cli/option_parser.h"

namespace {

using Text = std::optional<std::string_view>;
using Action = Options::Action;

// Where an option's value goes.
using Slot = Text& (*)(Options&);
// A lambda without captures converts to a plain function pointer, so each input gets its own Slot
// that the constexpr table can hold.
template <Input input>
constexpr Slot kBarInput =
    [](Options& options) -> Text& { return options.inputs[input]; };
template <Text ResponseTexts::*text>
constexpr Slot kResponse =
    [](Options& options) -> Text& { return options.response.*text; };
template <Text WaveTexts::*text>
constexpr Slot kWaveText =
    [](Options& options) -> Text& { return options.waveTexts.*text; };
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

// The sense is that of an error: nothing returned means the name is good. The message spells the
// formats out by hand, so a format added to kFormats must be added here too.
std::optional<std::string> CheckFormat(std::string_view name) {
    if (FormatNamed(name)) {
        return std::nullopt;
    }
    return "unknown format " + Quoted(name) + " (the formats are text, csv, json)";
}

// The message is built from the list itself, so it follows a change of names: an unknown wave ends
// in "is none of longitudinal, bending, torsion, plate".
template <const auto& names>
std::optional<std::string> CheckName(std::string_view option, std::string_view name) {
    if (FindName(names, name)) {
        return std::nullopt;
    }
    std::string listed;
    for (const std::string_view known : names) {
        listed.append(listed.empty() ? "" : ", ").append(known);
    }
    return std::string(option) + " " + Quoted(name) + " is none of " + listed;
}

std::optional<std::string> CheckWave(std::string_view name) {
    return CheckName<kWaveNames>("--wave", name);
}

std::optional<std::string> CheckSection(std::string_view name) {
    return CheckName<kSectionNames>("--section", name);
}

std::optional<std::string> CheckQuantity(std::string_view name) {
    return CheckName<kQuantityNames>("--quantity", name);
}

// The action has two uses: Placed takes the command from it, and PartOf gathers a command's
// options for the rules. Filing an option under another action therefore also changes which rules
// meet it.
struct OptionRow {
    OptionSpec option;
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
    OptionRow{{"--quantity", kValue, CheckQuantity},
              Action::Response,
              kOwn<&Options::quantity>},
    OptionRow{
        {"--frequency", kValue}, Action::Response, kResponse<&ResponseTexts::frequency>},
    OptionRow{{"--sweep", kValue}, Action::Response, kResponse<&ResponseTexts::sweep>},
    OptionRow{{"--peaks", kValue}, Action::Response, kResponse<&ResponseTexts::peaks>},
    OptionRow{{"--with-peaks", Takes::Nothing},
              Action::Response,
              kResponse<&ResponseTexts::withPeaks>},
    OptionRow{{"--wave", kValue, CheckWave}, std::nullopt},
    OptionRow{{"--section", kValue, CheckSection}, Action::Wave},
    OptionRow{{"--diameter", kValue}, Action::Wave, kWaveText<&WaveTexts::diameter>},
    OptionRow{{"--wall", kValue}, Action::Wave, kWaveText<&WaveTexts::wall>},
    OptionRow{{"--width", kValue}, Action::Wave, kWaveText<&WaveTexts::width>},
    OptionRow{{"--height", kValue}, Action::Wave, kWaveText<&WaveTexts::height>},
    OptionRow{
        {"--second-moment", kValue}, Action::Wave, kWaveText<&WaveTexts::secondMoment>},
    OptionRow{{"--torsion-constant", kValue},
              Action::Wave,
              kWaveText<&WaveTexts::torsionConstant>},
    OptionRow{
        {"--polar-moment", kValue}, Action::Wave, kWaveText<&WaveTexts::polarMoment>},
    OptionRow{{"--thickness", kValue}, Action::Wave, kWaveText<&WaveTexts::thickness>},
    OptionRow{{"--poisson", kValue}, Action::Response, kWaveText<&WaveTexts::poisson>},
    OptionRow{
        {"--shear-modulus", kValue}, Action::Wave, kWaveText<&WaveTexts::shearModulus>},
    OptionRow{{"--table", Takes::Value}, Action::Table, kOwn<&Options::table>},
    OptionRow{{"--format", Takes::Value, CheckFormat}, std::nullopt},
    OptionRow{{"--value", Takes::Value}, std::nullopt, kOwn<&Options::value>},
    OptionRow{{"--list-materials", Takes::Nothing}, Action::ListMaterials},
    OptionRow{{"-h", Takes::NothingElse}, Action::Help},
    OptionRow{{"--help", Takes::NothingElse}, Action::Help},
    OptionRow{{"--version", Takes::NothingElse}, Action::Version},
};
// Each row needs a bit of its own in an OptionSet: the last of the 35 rows takes bit 34.
static_assert(kOptions.size() <= kMostOptions);

// Copied row for row, so that an index into kSpecs is also one into kOptions. Sorting or filtering
// this copy would send values to the wrong slots.
constexpr auto kSpecs = [] {
    std::array<OptionSpec, kOptions.size()> specs;
    for (std::size_t row = 0; row < kOptions.size(); ++row) {
        specs[row] = kOptions[row].option;
    }
    return specs;
}();

// A row the code names: one that is not there is a build error.
constexpr std::size_t RowNamed(std::string_view name) {
    // Where a rule set is computed at compile time, value() on a missing row would throw, which a
    // constant expression cannot do, so a misspelt name stops the build.
    return RowOf(kSpecs, name).value();
}

// Sets the bit of each named row: --material is row 0 and --density row 3, so the two together
// give 1 + 8 = 9.
constexpr OptionSet Named(std::initializer_list<std::string_view> names) {
    OptionSet set = 0;
    for (const std::string_view name : names) {
        set |= OptionSet{1} << RowNamed(name);
    }
    return set;
}

// An empty action equals no Action, so --wave, --format and --value are in none of these sets; a
// rule that means them must name them.
constexpr OptionSet PartOf(Action action) {
    OptionSet set = 0;
    for (std::size_t row = 0; row < kOptions.size(); ++row) {
        set |= kOptions[row].action == action ? OptionSet{1} << row : 0;
    }
    return set;
}

constexpr OptionSet kEvery = (OptionSet{1} << kOptions.size()) - 1;

// Which options go together, in the order they are checked: the first rule a command
// line breaks is the one reported. First the rules of every command line, then the
// wave's, then the section's.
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
    OptionRule{OptionRule::Excludes, Named({"--table"}),
               PartOf(Action::Wave) | Named({"--wave"}),
               "--table computes the bars of the table, not a wave"},
    OptionRule{OptionRule::Excludes, Named({"--frequency"}), Named({"--sweep"})},
    OptionRule{OptionRule::Excludes, Named({"--peaks"}),
               Named({"--frequency", "--sweep"})},
    OptionRule{OptionRule::Needs, Named({"--with-peaks"}), Named({"--sweep"}),
               "--with-peaks adds the peaks to a --sweep: it needs one"},
    OptionRule{OptionRule::Excludes, Named({"--value"}), Named({"--peaks"}),
               "--value takes one --frequency, not --peaks"},
    OptionRule{OptionRule::Excludes, Named({"--quantity"}), Named({"--peaks"}),
               "--peaks lists impedances: --quantity is a sweep's"},
};

constexpr OptionSet kSectionOptions =
    Named({"--section", "--diameter", "--wall", "--width", "--height", "--second-moment",
           "--torsion-constant", "--polar-moment"});
// Shared by the wave lists and placed last in each, so a command line that also lacks a needed
// option is told of that first.
constexpr OptionRule kOneFrequency{OptionRule::Excludes, Named({"--value"}),
                                   Named({"--sweep"}),
                                   "--value takes one --frequency, not a --sweep"};
// For bending and torsion, where a member may go without --length. The longitudinal list needs no
// such rule: there --ends calls for --frequency, --sweep or --peaks, and these in turn for
// --length.
constexpr OptionRule kEndsNeedLength{OptionRule::Needs, Named({"--ends"}),
                                     Named({"--length"})};
constexpr OptionRule kPeaksNeedLength{
    OptionRule::Needs, Named({"--peaks", "--with-peaks"}), Named({"--length"}),
    "--peaks and --with-peaks are a finite member's: they "
    "need --length"};

// Also the list for a command line without --wave. PartOf(Action::Wave) does not hold --poisson,
// which the table files under Response, so a bar's response may take it. A lone --loss-factor
// passes the first three rules and breaks the fourth, which asks for --frequency, --sweep or
// --peaks.
constexpr std::array kLongitudinalRules{
    OptionRule{OptionRule::Refuses, PartOf(Action::Wave), 0,
               "--wave longitudinal takes no"},
    OptionRule{OptionRule::Needs, Named({"--frequency", "--sweep", "--peaks"}),
               Named({"--length"})},
    OptionRule{OptionRule::Needs, Named({"--quantity"}),
               Named({"--frequency", "--sweep"})},
    OptionRule{OptionRule::Needs, PartOf(Action::Response),
               Named({"--frequency", "--sweep", "--peaks"})},
    kOneFrequency,
};
// Only --wave can choose this list, so the rules that hang on --wave are sure to apply. --poisson
// and --shear-modulus are let through.
constexpr std::array kBendingRules{
    OptionRule{
        OptionRule::Refuses,
        Named({"--area-unit", "--torsion-constant", "--polar-moment", "--thickness"}), 0,
        "--wave bending takes no"},
    OptionRule{OptionRule::Needs, Named({"--wave"}), Named({"--section"}),
               "--wave bending needs --section"},
    OptionRule{OptionRule::Needs, Named({"--wave"}),
               Named({"--frequency", "--sweep", "--peaks"}),
               "--wave bending needs --frequency, --sweep or --peaks"},
    kEndsNeedLength,
    kPeaksNeedLength,
    kOneFrequency,
};
// Unlike bending, lets --torsion-constant and --polar-moment through; the section's rules then
// still refuse them for all but a typed section.
constexpr std::array kTorsionRules{
    OptionRule{OptionRule::Refuses, Named({"--area-unit", "--thickness"}), 0,
               "--wave torsion takes no"},
    OptionRule{OptionRule::Needs, Named({"--wave"}), Named({"--section"}),
               "--wave torsion needs --section"},
    OptionRule{OptionRule::Needs, Named({"--wave"}),
               Named({"--frequency", "--sweep", "--peaks"}),
               "--wave torsion needs --frequency, --sweep or --peaks"},
    kEndsNeedLength,
    kPeaksNeedLength,
    kOneFrequency,
};
// --ends and the peaks are refused outright, which is why the two length rules of bending and
// torsion are absent here. --length-unit is not refused.
constexpr std::array kPlateRules{
    OptionRule{OptionRule::Refuses,
               kSectionOptions | Named({"--area", "--area-unit", "--length", "--ends",
                                        "--shear-modulus", "--peaks", "--with-peaks"}),
               0, "--wave plate takes no"},
    OptionRule{OptionRule::Needs, Named({"--wave"}), Named({"--thickness"}),
               "--wave plate needs --thickness"},
    OptionRule{OptionRule::Needs, Named({"--wave"}), Named({"--frequency", "--sweep"}),
               "--wave plate needs --frequency or --sweep"},
    kOneFrequency,
};

// The dimensions each section takes, and those it needs (their order, the order they
// are asked for in).
constexpr OptionSet kDimensions =
    (kSectionOptions & ~Named({"--section"})) | Named({"--area"});
// Subtracting the section's own dimension leaves what to refuse, here --area and --wall among
// others, so a dimension added to kSectionOptions is refused by default.
constexpr std::array kRoundRules{
    OptionRule{OptionRule::Refuses, kDimensions & ~Named({"--diameter"}), 0,
               "--section round takes no"},
    OptionRule{OptionRule::Needs, Named({"--section"}), Named({"--diameter"}),
               "--section round needs --diameter"},
};
// Two Needs rules, not one with both names: a Needs is met by any one option of its set, so a
// single rule would let --diameter pass without --wall.
constexpr std::array kTubeRules{
    OptionRule{OptionRule::Refuses, kDimensions & ~Named({"--diameter", "--wall"}), 0,
               "--section tube takes no"},
    OptionRule{OptionRule::Needs, Named({"--section"}), Named({"--diameter"}),
               "--section tube needs --diameter"},
    OptionRule{OptionRule::Needs, Named({"--section"}), Named({"--wall"}),
               "--section tube needs --wall"},
};
constexpr std::array kRectangleRules{
    OptionRule{OptionRule::Refuses, kDimensions & ~Named({"--width", "--height"}), 0,
               "--section rectangle takes no"},
    OptionRule{OptionRule::Needs, Named({"--section"}), Named({"--width"}),
               "--section rectangle needs --width"},
    OptionRule{OptionRule::Needs, Named({"--section"}), Named({"--height"}),
               "--section rectangle needs --height"},
};
// The refusals are listed, not subtracted: --torsion-constant and --polar-moment are neither
// refused nor needed here, which leaves it to bending's list to refuse them.
constexpr std::array kTypedRules{
    OptionRule{OptionRule::Refuses,
               Named({"--diameter", "--wall", "--width", "--height"}), 0,
               "--section typed takes no"},
    OptionRule{OptionRule::Needs, Named({"--section"}), Named({"--area"}),
               "--section typed needs --area"},
    OptionRule{OptionRule::Needs, Named({"--section"}), Named({"--second-moment"}),
               "--section typed needs --second-moment"},
};

// By Wave and by SectionKind.
constexpr std::array<std::span<const OptionRule>, 4> kWaveRules{
    kLongitudinalRules, kBendingRules, kTorsionRules, kPlateRules};
// Indexed by the enum's value, so the order must be that of the enumerators: Tube is 1 and finds
// kTubeRules. The wave lists above depend on the order of Wave in the same way.
constexpr std::array<std::span<const OptionRule>, 4> kSectionRules{
    kRoundRules, kTubeRules, kRectangleRules, kTypedRules};

// A name's position in its list becomes the enumerator, so list and enum must keep the same order:
// "torsion" is at 2, which is Wave::Torsion. A missing option gives 0, the first enumerator.
template <class Kind>
Kind KindNamed(const GivenOptions& given, std::string_view option,
               std::span<const std::string_view> names) {
    const Text text = given[RowNamed(option)];
    // value() relies on CheckWave or CheckSection having accepted the name in the scan.
    return static_cast<Kind>(text ? FindName(names, *text).value() : 0);
}

// The options' values in their places, and the command they are part of.
Options Placed(const GivenOptions& given) {
    Options options;
    // Runs in table order, not in the order typed, so the last given row with an action other than
    // Bar decides. --thickness sets Wave, but a --poisson beside it comes later in the table and
    // sets Response until ParseOptions goes by the wave.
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
    // Returns before the rules and the format are looked at, so wave, section and format keep
    // their defaults for these two.
    if (options.action == Action::Help || options.action == Action::Version) {
        return options;
    }
    options.wave = KindNamed<Wave>(given, "--wave", kWaveNames);
    options.section = KindNamed<SectionKind>(given, "--section", kSectionNames);
    // options.section is Round when --section is absent, so its value cannot tell whether one was
    // given. Applying Round's rules regardless would refuse the --area of a plain bar.
    const bool sectioned = given[RowNamed("--section")].has_value();
    // The wave's rules come before the section's, so a plate with --section is told that a plate
    // takes none, not that the section lacks a dimension. Without a section the empty span has no
    // rule to break.
    for (const auto rules :
         {std::span<const OptionRule>(kRules), kWaveRules[std::size_t(options.wave)],
          sectioned ? kSectionRules[std::size_t(options.section)]
                    : std::span<const OptionRule>()}) {
        if (auto broken = BrokenRule(kSpecs, rules, given)) {
            return std::move(*broken);
        }
    }
    const bool member = options.wave != Wave::Longitudinal;
    // The wave decides here, whichever command Placed found. Table cannot be lost this way, since
    // --table with --wave has been refused above.
    if (member) {
        options.action = Action::Wave;
    }
    const Text formatName = given[RowNamed("--format")];
    const bool table = options.action == Action::Table;
    // CheckFormat has read the name.
    options.format = formatName        ? *FormatNamed(*formatName)
                     : table || member ? Format::Csv
                                       : Format::Text;
    // Only an explicit --format text gets here, since the default for a table is csv.
    if (table && options.format == Format::Text) {
        return "a table is written as csv or json, not as text";
    }
    if (member && options.format == Format::Text) {
        return "--wave " + std::string(kWaveNames[std::size_t(options.wave)]) +
               " is written as csv or json, not as text";
    }
    return options;
}
