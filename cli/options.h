#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cli/output.h"
#include "cli/row.h"

// The options of a finite bar's response, as given: --length and one of --frequency,
// --sweep and --peaks, --with-peaks only with --sweep (ParseOptions allows nothing
// else; a flag given is "").
struct ResponseTexts {
    std::optional<std::string_view> length, lengthUnit, lossFactor, ends, frequency,
        sweep, peaks, withPeaks;
};

// The waves a member carries, and the sections of a beam or a shaft, by name.
enum class Wave { Longitudinal, Bending, Torsion, Plate };
inline constexpr std::array<std::string_view, 4> kWaveNames{"longitudinal", "bending",
                                                            "torsion", "plate"};
enum class SectionKind { Round, Tube, Rectangle, Typed };
inline constexpr std::array<std::string_view, 4> kSectionNames{"round", "tube",
                                                               "rectangle", "typed"};

// The options of a wave other than the bar's, as given: the wave, the section and its
// dimensions, a plate's thickness, Poisson's ratio and the shear modulus.
struct WaveTexts {
    std::optional<std::string_view> section, diameter, wall, width, height, secondMoment,
        torsionConstant, polarMoment, thickness, poisson, shearModulus;
};

// What the command line asks for.
struct Options {
    enum class Action { Bar, Response, Wave, Table, ListMaterials, Help, Version };
    Action action = Action::Bar;
    Wave wave = Wave::Longitudinal;
    SectionKind section = SectionKind::Round;  // where --section is given
    InputTexts inputs;                         // one bar, or a member's material
    ResponseTexts response;                 // its response, where any of these is given
    WaveTexts waveTexts;                    // a member's
    std::optional<std::string_view> table;  // a file, or "-" for standard input
    Format format = Format::Text;
    // The one number to print, by its column's name.
    std::optional<std::string_view> value;
    // What a response's or a wave's columns hold: impedance (where not given),
    // mobility or accelerance.
    std::optional<std::string_view> quantity;
};

// The options, or one line saying what is wrong with them: an option unknown, given
// twice, without its value (a value never begins with --, but for --name=--value) or
// with options it does not go with.
std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> args);

// The option that gives an input ("--modulus-unit").
std::string OptionFor(Input input);
