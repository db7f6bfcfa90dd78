#include "cli/options.h"

#include <array>
#include <optional>

#include "calc/text/quoted.h"

namespace {

std::optional<Input> InputOption(std::string_view name) {
    for (std::size_t input = 0; input < kInputNames.size(); ++input) {
        if (name == OptionFor(static_cast<Input>(input))) {
            return static_cast<Input>(input);
        }
    }
    return std::nullopt;
}

std::optional<Format> FormatNamed(std::string_view name) {
    if (name == "text") {
        return Format::Text;
    }
    if (name == "csv") {
        return Format::Csv;
    }
    if (name == "json") {
        return Format::Json;
    }
    return std::nullopt;
}

bool AnyInput(const InputTexts& inputs) {
    for (const auto& input : inputs) {
        if (input) {
            return true;
        }
    }
    return false;
}

struct ResponseOption {
    std::string_view name;
    std::optional<std::string_view> ResponseTexts::*text;
};
constexpr std::array<ResponseOption, 6> kResponseOptions{{
    {"--length", &ResponseTexts::length},
    {"--length-unit", &ResponseTexts::lengthUnit},
    {"--loss-factor", &ResponseTexts::lossFactor},
    {"--ends", &ResponseTexts::ends},
    {"--frequency", &ResponseTexts::frequency},
    {"--sweep", &ResponseTexts::sweep},
}};

std::optional<std::string_view> ResponseTexts::*ResponseOptionNamed(
    std::string_view name) {
    for (const ResponseOption& option : kResponseOptions) {
        if (option.name == name) {
            return option.text;
        }
    }
    return nullptr;
}

bool AnyResponseOption(const ResponseTexts& texts) {
    for (const ResponseOption& option : kResponseOptions) {
        if (texts.*option.text) {
            return true;
        }
    }
    return false;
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
    Options options;
    std::optional<Format> format;
    bool tableGiven = false;
    bool listMaterials = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--list-materials") {
            if (listMaterials) {
                return std::string(arg) + " is given twice";
            }
            listMaterials = true;
            continue;
        }
        if (arg == "-h" || arg == "--help" || arg == "--version") {
            if (args.size() != 1) {
                return std::string(arg) + " takes no other argument";
            }
            options.action =
                arg == "--version" ? Options::Action::Version : Options::Action::Help;
            return options;
        }
        if (!arg.starts_with("--")) {
            return "unexpected argument " + Quoted(arg) + " (try --help)";
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const auto input = InputOption(name);
        const auto response = ResponseOptionNamed(name);
        if (!input && !response && name != "--format" && name != "--table" &&
            name != "--value") {
            return "unknown option " + Quoted(name) + " (try --help)";
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return std::string(name) + " needs a value";
        }
        if (input || response) {
            auto& given = input ? options.inputs[*input] : options.response.*response;
            if (given) {
                return std::string(name) + " is given twice";
            }
            if (value.empty()) {
                return std::string(name) + " is given an empty value";
            }
            given = value;
        } else if (name == "--value") {
            if (options.value) {
                return "--value is given twice";
            }
            options.value = value;
        } else if (name == "--format") {
            if (format) {
                return "--format is given twice";
            }
            format = FormatNamed(value);
            if (!format) {
                return "unknown format " + Quoted(value) +
                       " (the formats are text, csv, json)";
            }
        } else {
            if (tableGiven) {
                return "--table is given twice";
            }
            tableGiven = true;
            options.table = value;
        }
    }
    if (listMaterials) {
        if (tableGiven || options.value || AnyInput(options.inputs) ||
            AnyResponseOption(options.response)) {
            return "--list-materials takes no other option but --format";
        }
        options.action = Options::Action::ListMaterials;
        options.format = format.value_or(Format::Text);
        return options;
    }
    if (options.value && (tableGiven || format)) {
        return std::string("--value prints one number, with no ") +
               (tableGiven ? "--table" : "--format");
    }
    if (tableGiven) {
        if (AnyResponseOption(options.response)) {
            return "--table computes the bars of the table, not a response";
        }
        if (AnyInput(options.inputs)) {
            return "--table takes its bars from the table, not from options";
        }
        if (format == Format::Text) {
            return "a table is written as csv or json, not as text";
        }
        options.action = Options::Action::Table;
        options.format = format.value_or(Format::Csv);
    } else {
        if (AnyResponseOption(options.response)) {
            options.action = Options::Action::Response;
        }
        options.format = format.value_or(Format::Text);
    }
    return options;
}
