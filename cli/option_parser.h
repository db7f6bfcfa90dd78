#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A command line read against a table of its options: each given at most once, a
// value as --name=VALUE or --name VALUE (a VALUE that begins with -- only in the first
// form), and rules on which options go together.

enum class Takes {
    Value,          // may be empty
    NonEmptyValue,  // never empty
    Nothing,        // a flag
    NothingElse,    // a flag that stands alone on the command line
};

struct OptionSpec {
    std::string_view name;
    Takes takes = Takes::Nothing;
    // What is wrong with a value, said as soon as it is read; none where it is read
    // later.
    std::optional<std::string> (*check)(std::string_view value) = nullptr;
};

// Options by their rows in the table, a bit each.
using OptionSet = std::uint64_t;
inline constexpr std::size_t kMostOptions = 64;

struct OptionRule {
    enum Kind {
        Excludes,  // none of `given` with any of `others`
        Needs,     // none of `given` without one of `others`
        Refuses,   // none of `given` at all: `said` and the first of them
    } kind;
    OptionSet given, others;
    // What is wrong; where empty, "A and B are given both: choose one" or "A needs B
    // or C", A the first of `given` in the table. For Refuses "X takes no" becomes
    // "X takes no A".
    std::string_view said = {};
};

// Each option's value by its row ("" for a flag), none where it is not given.
using GivenOptions = std::vector<std::optional<std::string_view>>;

constexpr std::optional<std::size_t> RowOf(std::span<const OptionSpec> options,
                                           std::string_view name) {
    for (std::size_t row = 0; row < options.size(); ++row) {
        if (options[row].name == name) {
            return row;
        }
    }
    return std::nullopt;
}

// The options given, or one line saying what is wrong with the first that is wrong.
std::variant<GivenOptions, std::string> ScanOptions(
    std::span<const OptionSpec> options, std::span<const std::string_view> args);

// What the first rule the options given break says, in the rules' order.
std::optional<std::string> BrokenRule(std::span<const OptionSpec> options,
                                      std::span<const OptionRule> rules,
                                      const GivenOptions& given);
