#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/results.h"

// Buffered output that notices when it cannot be written (a full disk, a closed
// pipe): from then on nothing more is written, and the error is kept.
class OutputSink {
public:
    explicit OutputSink(std::FILE* out) : m_out(out) {}

    std::string& text() { return m_text; }
    // Writes what has gathered once it is large; false once writing has failed.
    bool write();
    bool finish();
    int error() const { return m_error; }

private:
    bool flush();

    std::FILE* m_out;
    std::string m_text;
    int m_error = 0;  // errno of the failed write
};

enum class Format { Text, Csv, Json };

// Writes one row after another under the inputs' column names: the input's fields as
// given, then the results.
// row() is false once the output can no longer be written.
class RowWriter {
public:
    virtual ~RowWriter() = default;
    virtual void begin(std::span<const std::string> columns) = 0;
    virtual bool row(std::span<const std::string_view> fields,
                     const RecalcResult& result) = 0;
    virtual void end() = 0;
};

// CSV with a header; JSON as an array of objects, or one object for a single bar;
// the text of the window's two result boxes, for a single bar.
std::unique_ptr<RowWriter> MakeRowWriter(Format format, OutputSink& sink, bool singleBar);

// The results' names, with their units, as columns and keys, and a result's numbers
// in their order, none where the window leaves a blank.
std::span<const std::string_view> ResultColumns();
std::array<std::optional<double>, 7> ResultValues(const RecalcResult& result);

// JSON members "name": value for each name and number, a missing number as null,
// separated by commas.
void AppendJsonNumbers(std::string& out, std::span<const std::string_view> names,
                       std::span<const std::optional<double>> values);
