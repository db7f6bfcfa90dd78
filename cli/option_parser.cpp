/*
 * Reads a command line against a table of options in two steps. ScanOptions goes through the
 * arguments in order and stops at the first that is wrong; BrokenRule then checks how the options
 * it found go together. Both know an option by its row in the table, which is also its bit in an
 * OptionSet, so the rules must be written for the same table in the same order.
 */
#include "cli/option_parser.h"

#include "calc/text/quoted.h"

namespace {

bool TakesValue(Takes takes) {
    return takes == Takes::Value || takes == Takes::NonEmptyValue;
}

// The value of the option args[i] names, moving i past it; or what is wrong.
std::variant<std::string_view, std::string> ValueAt(
    const OptionSpec& option, std::span<const std::string_view> args, std::size_t& i) {
    const std::string_view arg = args[i];
    if (option.takes == Takes::NothingElse && args.size() != 1) {
        return std::string(arg) + " takes no other argument";
    }
    // The empty view marks a flag as given, as opposed to none.
    if (!TakesValue(option.takes)) {
        return std::string_view();
    }
    // The name has matched already, so a longer argument has an '=' after it. "--area=2" gives
    // "2", and "--area=" an empty value rather than the next argument.
    if (arg.size() > option.name.size()) {
        return arg.substr(option.name.size() + 1);  // after the '='
    }
    // One dash is let through, so a negative number such as "-5" can stand as a value of its own.
    if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
        return args[++i];
    }
    return std::string(option.name) + " needs a value";
}

std::string FirstName(std::span<const OptionSpec> options, OptionSet set) {
    std::size_t row = 0;
    // The set must not be empty, or the loop finds no bit to stop at. For the bits 1100 it stops
    // at row 2.
    while ((set >> row & 1) == 0) {
        ++row;
    }
    return std::string(options[row].name);
}

std::string Names(std::span<const OptionSpec> options, OptionSet set) {
    std::string names;
    for (std::size_t row = 0; row < options.size(); ++row) {
        if ((set >> row & 1) != 0) {
            names.append(names.empty() ? "" : " or ").append(options[row].name);
        }
    }
    return names;
}

}  // namespace

std::variant<GivenOptions, std::string> ScanOptions(
    std::span<const OptionSpec> options, std::span<const std::string_view> args) {
    GivenOptions given(options.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool named = arg.starts_with("--");
        // Without an '=' find gives npos, and substr then takes the whole argument.
        const std::string_view name = named ? arg.substr(0, arg.find('=')) : arg;
        const auto row = RowOf(options, name);
        // A flag written with an '=' is refused here as unknown, before ValueAt could drop its
        // value.
        if (!row || (name.size() < arg.size() && !TakesValue(options[*row].takes))) {
            return named ? "unknown option " + Quoted(name) + " (try --help)"
                         : "unexpected argument " + Quoted(arg) + " (try --help)";
        }
        const OptionSpec& option = options[*row];
        auto value = ValueAt(option, args, i);
        if (auto* wrong = std::get_if<std::string>(&value)) {
            return std::move(*wrong);
        }
        const std::string_view text = std::get<std::string_view>(value);
        // Repeats are caught before the value is judged, so a second use is reported as such even
        // with an empty or bad value.
        if (given[*row]) {
            return std::string(name) + " is given twice";
        }
        if (option.takes == Takes::NonEmptyValue && text.empty()) {
            return std::string(name) + " is given an empty value";
        }
        if (auto wrong = option.check ? option.check(text) : std::nullopt) {
            return std::move(*wrong);
        }
        // A view into the arguments, which must outlive the result.
        given[*row] = text;
    }
    return given;
}

std::optional<std::string> BrokenRule(std::span<const OptionSpec> options,
                                      std::span<const OptionRule> rules,
                                      const GivenOptions& given) {
    OptionSet set = 0;
    for (std::size_t row = 0; row < given.size(); ++row) {
        // The 1 must be as wide as OptionSet: shifting a plain int would fail from about row 31.
        // The table may have at most kMostOptions rows.
        set |= given[row] ? OptionSet{1} << row : 0;
    }
    for (const OptionRule& rule : rules) {
        const OptionSet these = rule.given & set;
        const OptionSet others = rule.others & set;
        const bool excludes = rule.kind == OptionRule::Excludes;
        if (these != 0 && rule.kind == OptionRule::Refuses) {
            return std::string(rule.said) + " " + FirstName(options, these);
        }
        // The rule holds if none of its options is given, or if others are absent for Excludes or
        // present for Needs. With row 0 given and others 1100, the options 1001 break Excludes and
        // satisfy Needs; 0001 alone does the reverse.
        if (these == 0 || rule.kind == OptionRule::Refuses ||
            (excludes ? others == 0 : others != 0)) {
            continue;
        }
        if (!rule.said.empty()) {
            return std::string(rule.said);
        }
        // For Needs no other is given, so the message lists every option that would do, from the
        // rule itself.
        return excludes
                   ? FirstName(options, these) + " and " + FirstName(options, others) +
                         " are given both: choose one"
                   : FirstName(options, these) + " needs " + Names(options, rule.others);
    }
    return std::nullopt;
}
