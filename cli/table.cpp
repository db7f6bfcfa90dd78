/*
 * Reads a CSV table record by record and hands each good row, with its computed results, to the
 * writer. ReadHeader turns the header into a list of inputs by position, and ReadRow and Written
 * both use that list to know what a cell means. The writer gets begin once the header is accepted,
 * row for each good record and end when the input is used up. Only the current record is held, and
 * the views made from it are good until the next one is read.
 */
#include "cli/table.h"

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "calc/text/quoted.h"
#include "cli/csv.h"
#include "cli/row.h"

namespace {

// A line holding just a comma has two fields, so it is not blank and is judged as a row.
bool IsBlank(const std::vector<std::string>& fields) {
    return fields.size() == 1 && TrimmedField(fields[0]).empty();
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Only the ASCII letters change, whatever the locale; the column names need no more.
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
            return "unknown column " + Quoted(field) +
                   " (the columns are material, modulus, modulus_unit, density, "
                   "density_unit, area, area_unit)";
        }
        if (seen[input]) {
            return "column " + Quoted(name) + " is named twice";
        }
        seen[input] = true;
        // The position in kInputNames is taken as the enum value, so that list must keep the order
        // of Input.
        columns.push_back(static_cast<Input>(input));
    }
    return std::nullopt;
}

// A cell left empty is an input not given, as a box left empty.
std::variant<Bar, std::string> ReadRow(const CsvReader& reader,
                                       const std::vector<std::string>& fields,
                                       const std::vector<Input>& columns) {
    // The length is checked first, so an overlong record is reported as such and not by its count
    // of fields.
    if (reader.recordTooLong()) {
        return "is longer than " + std::to_string(CsvReader::kLongestRecord) + " bytes";
    }
    if (reader.fieldCount() != columns.size()) {
        return "has " + std::to_string(reader.fieldCount()) + " fields, the header " +
               std::to_string(columns.size());
    }
    InputTexts inputs;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (const std::string_view text = TrimmedField(fields[i]); !text.empty()) {
            // ReadHeader refuses a column named twice, so no cell overwrites another. The texts
            // are views into fields, from which ReadBar takes enum values and numbers.
            inputs[columns[i]] = text;
        }
    }
    auto bar = ReadBar(inputs);
    if (const auto* error = std::get_if<InputError>(&bar)) {
        return std::string(kInputNames[error->input]) + " " + error->what;
    }
    return std::get<Bar>(bar);
}

// What a library material brings to an empty cell of a column: the modulus and
// density the results come from, and their units; none for any other column.
std::optional<std::string_view> Brought(const std::array<std::string, 2>& shown,
                                        const Bar& bar, Input column) {
    // shown holds the modulus first and the density second. The unit lists are indexed by the enum
    // value, so their order must match it.
    switch (column) {
        case kModulus:
            return shown[0];
        case kDensity:
            return shown[1];
        case kModulusUnit:
            return kModulusUnits[static_cast<std::size_t>(bar.modulusUnit)];
        case kDensityUnit:
            return kDensityUnits[static_cast<std::size_t>(bar.densityUnit)];
        default:
            return std::nullopt;
    }
}

// The row's fields as written, and for a library material what it brings in its
// columns where they are left empty.
std::span<const std::string_view> Written(const std::vector<std::string>& fields,
                                          const std::vector<Input>& columns,
                                          const Bar& bar,
                                          std::vector<std::string_view>& written) {
    // ReadRow has checked the count, so written has one entry for each column. For a library
    // material the modulus and density cells are empty by now, as ReadBar refuses them otherwise,
    // while a unit that was typed stays as it is.
    written.assign(fields.begin(), fields.end());
    if (const auto* shown = ShownValueTexts(bar)) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto brought = Brought(*shown, bar, columns[i]);
            if (brought && TrimmedField(written[i]).empty()) {
                written[i] = *brought;
            }
        }
    }
    return written;
}

}  // namespace

TableOutcome RunTable(std::FILE* input, std::string_view source, RowWriter& writer,
                      const std::function<void(const std::string&)>& report) {
    TableOutcome outcome;
    CsvReader reader(input);
    std::vector<std::string> fields;
    std::vector<Input> columns;
    // The line is taken from the reader at the time of the call, so a problem must be reported
    // before the next record is read.
    const auto problem = [&](const std::string& what) {
        report("line " + std::to_string(reader.line()) + ": " + what);
    };
    bool read = false;
    // Blank lines before the header are skipped.
    while ((read = reader.next(fields)) && IsBlank(fields)) {
    }
    if (reader.readErrno() != 0) {
        outcome.unreadable = reader.readErrno();
        return outcome;
    }
    std::optional<std::string> error;
    if (!read || IsBlank(fields)) {
        error = "the table has no header row";
    } else if (reader.recordTooLong()) {
        error = "the header is longer than " + std::to_string(CsvReader::kLongestRecord) +
                " bytes";
    } else {
        error = ReadHeader(fields, columns);
    }
    if (error) {
        // When no record was read there is no line to name, so the message goes out without one.
        read ? problem(*error) : report(*error);
        outcome.headerBad = true;
        return outcome;
    }
    reader.keepFields(columns.size());
    std::vector<std::string> names;
    for (const Input column : columns) {
        names.emplace_back(kInputNames[column]);
    }
    writer.begin(names);
    std::vector<std::string_view> written;
    // A quote left open takes the rest of the input: one bad row, said once below.
    while (reader.next(fields) && !reader.failed()) {
        // After keepFields, fields may hold fewer than the record has, so the reader's own count
        // is asked too: a record with more than one field is a bad row in a one-column table, even
        // if its first is empty.
        if (IsBlank(fields) && reader.fieldCount() == 1) {
            continue;
        }
        const auto bar = ReadRow(reader, fields, columns);
        if (const auto* rowError = std::get_if<std::string>(&bar)) {
            problem(*rowError);
            ++outcome.badRows;
            continue;
        }
        const Bar& read = std::get<Bar>(bar);
        // A failed write ends the run without end(); the outcome then holds only the bad rows
        // counted so far.
        if (!writer.row(Written(fields, columns, read, written), ComputeBar(read))) {
            return outcome;
        }
    }
    // The output is finished before a read error is looked at, so the rows before a break still
    // form a complete result.
    writer.end();
    if (reader.readErrno() != 0) {
        outcome.brokeOff = reader.readErrno();
        problem("cannot read " + Quoted(source) + " further: " +
                std::strerror(reader.readErrno()) + "; the rows before are written");
    } else if (reader.failed()) {
        ++outcome.badRows;
        problem("a quoted field is not closed");
    }
    return outcome;
}
