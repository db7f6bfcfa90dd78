#include "cli/table.h"

#include <array>
#include <optional>
#include <vector>

#include "cli/csv.h"
#include "cli/row.h"

namespace {

bool IsBlank(const std::vector<std::string>& fields) {
    return fields.size() == 1 && TrimmedField(fields[0]).empty();
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return lower;
}

// Which input each column of the table holds.
std::optional<std::string> ReadHeader(const std::vector<std::string>& fields,
                                      std::vector<Input>& columns) {
    columns.clear();
    std::array<bool, kInputNames.size()> seen{};
    for (const std::string& field : fields) {
        const std::string name = LowerCase(TrimmedField(field));
        std::size_t input = 0;
        while (input < kInputNames.size() && kInputNames[input] != name) {
            ++input;
        }
        if (input == kInputNames.size()) {
            return "unknown column '" + std::string(field) +
                   "' (the columns are material, modulus, modulus_unit, density, "
                   "density_unit, area, area_unit)";
        }
        if (seen[input]) {
            return "column '" + name + "' is named twice";
        }
        seen[input] = true;
        columns.push_back(static_cast<Input>(input));
    }
    return std::nullopt;
}

// A cell left empty is an input not given, as a box left empty.
std::variant<Bar, std::string> ReadRow(const std::vector<std::string>& fields,
                                       const std::vector<Input>& columns) {
    if (fields.size() != columns.size()) {
        return "has " + std::to_string(fields.size()) + " fields, the header " +
               std::to_string(columns.size());
    }
    InputTexts inputs;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (const std::string_view text = TrimmedField(fields[i]); !text.empty()) {
            inputs[columns[i]] = text;
        }
    }
    auto bar = ReadBar(inputs);
    if (const auto* error = std::get_if<InputError>(&bar)) {
        return std::string(kInputNames[error->input]) + " " + error->what;
    }
    return std::get<Bar>(bar);
}

}  // namespace

TableOutcome RunTable(std::FILE* input, RowWriter& writer,
                      const std::function<void(const std::string&)>& report) {
    TableOutcome outcome;
    CsvReader reader(input);
    std::vector<std::string> fields;
    std::vector<Input> columns;
    const auto problem = [&](const std::string& what) {
        report("line " + std::to_string(reader.line()) + ": " + what);
    };
    while (reader.next(fields) && IsBlank(fields)) {
    }
    if (fields.empty() || IsBlank(fields)) {
        outcome.headerBad = !reader.failed();
        if (outcome.headerBad) {
            report("the table has no header row");
        }
    } else if (const auto error = ReadHeader(fields, columns)) {
        problem(*error);
        outcome.headerBad = true;
    }
    if (outcome.headerBad) {
        return outcome;
    }
    std::vector<std::string> names;
    for (const Input column : columns) {
        names.emplace_back(kInputNames[column]);
    }
    writer.begin(names);
    while (reader.next(fields) && !reader.failed()) {
        if (IsBlank(fields)) {
            continue;
        }
        const auto bar = ReadRow(fields, columns);
        if (const auto* error = std::get_if<std::string>(&bar)) {
            problem(*error);
            ++outcome.badRows;
            continue;
        }
        if (!writer.row(fields, ComputeBar(std::get<Bar>(bar)))) {
            return outcome;
        }
    }
    writer.end();
    if (reader.failed()) {
        outcome.readFailed = true;
        problem(reader.readError() ? "the input could not be read"
                                   : "a quoted field is not closed");
    }
    return outcome;
}
