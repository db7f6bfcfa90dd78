/*
 * Formats result rows as CSV, JSON or plain text into one shared buffer and moves that buffer to a
 * FILE. A writer from MakeRowWriter is used as begin, then row for each result, then end; it puts
 * its text in the sink, and row also asks the sink to write once much has gathered. What is left
 * stays in the buffer until finish is called, which is therefore needed after end. The first write
 * error sticks, and later text is dropped.
 */
#include "cli/output.h"

#include <array>
#include <cerrno>
#include <optional>

#include "calc/number_text.h"
#include "calc/result_texts.h"
#include "cli/csv.h"

namespace {

// In step with ResultValues: the value at an index belongs under the name at that index.
constexpr std::array<std::string_view, 7> kResultColumns{
    "speed_in_sec",   "speed_ft_sec",    "speed_m_sec", "center_lbf_sec_in",
    "center_n_sec_m", "edge_lbf_sec_in", "edge_n_sec_m"};

}  // namespace

// Speed and impedance are valid apart from each other: with the speed alone, values 0 to 2 are
// filled and 3 to 6 stay empty.
std::array<std::optional<double>, 7> ResultValues(const RecalcResult& r) {
    std::array<std::optional<double>, 7> values{};
    if (r.speedValid) {
        values[0] = r.speedInSec;
        values[1] = r.speedFtSec;
        values[2] = r.speedMSec;
    }
    if (r.impedanceValid) {
        values[3] = r.center;
        values[4] = r.centerSi;
        values[5] = r.edge;
        values[6] = r.edgeSi;
    }
    return values;
}

namespace {

// A JSON string. Bytes that are not UTF-8 become U+FFFD, so the output always is.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out.append({'\\', static_cast<char>(c)});
        } else if (c < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out.append("\\u00").append({kHex[c >> 4], kHex[c & 15]});
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // The lead byte gives the sequence's length. 0x80 to 0xC1 give 0, as they are
            // continuation bytes or would start an overlong form.
            const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
            bool valid = length > 0 && c < 0xF5 && i + length <= text.size();
            for (std::size_t k = 1; valid && k < length; ++k) {
                valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            }
            const auto second = valid ? static_cast<unsigned char>(text[i + 1]) : 0;
            // Second bytes that pass the test above but are not UTF-8: after E0 and F0 an overlong
            // form, after ED a surrogate, after F4 a value above U+10FFFF.
            valid = valid && !(c == 0xE0 && second < 0xA0) &&
                    !(c == 0xED && second > 0x9F) && !(c == 0xF0 && second < 0x90) &&
                    !(c == 0xF4 && second > 0x8F);
            // A bad byte is skipped alone and the next one tried as a lead: E2 82 at the end of
            // the text becomes two U+FFFD.
            out.append(valid ? text.substr(i, length) : "\xEF\xBF\xBD");
            i += valid ? length : 1;
            continue;
        }
        ++i;
    }
    out += '"';
}

class CsvWriter final : public RowWriter {
public:
    explicit CsvWriter(OutputSink& sink) : m_sink(sink) {}

    void begin(std::span<const std::string> columns) override {
        std::string& out = m_sink.text();
        for (const std::string& column : columns) {
            AppendCsvField(out, column);
            out += ',';
        }
        for (std::string_view column : kResultColumns) {
            out.append(column) += ',';
        }
        // Turns the last comma into the line's end; the result columns always leave one there.
        out.back() = '\n';
    }
    bool row(std::span<const std::string_view> fields,
             const RecalcResult& result) override {
        std::string& out = m_sink.text();
        for (const std::string_view field : fields) {
            AppendCsvField(out, field);
            out += ',';
        }
        for (const auto& value : ResultValues(result)) {
            if (value) {
                AppendShortestText(out, *value);
            }
            out += ',';
        }
        out.back() = '\n';
        return m_sink.write();
    }
    void end() override {}

private:
    OutputSink& m_sink;
};

class JsonWriter final : public RowWriter {
public:
    JsonWriter(OutputSink& sink, bool array) : m_sink(sink), m_array(array) {}

    void begin(std::span<const std::string> columns) override {
        m_columns.assign(columns.begin(), columns.end());
        if (m_array) {
            m_sink.text() += '[';
        }
    }
    bool row(std::span<const std::string_view> fields,
             const RecalcResult& result) override {
        std::string& out = m_sink.text();
        // The comma goes before each object but the first, so end() has no trailing one to remove.
        out.append(m_array ? (m_rows++ == 0 ? "\n  {" : ",\n  {") : "{");
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            AppendJsonString(out, m_columns[i]);
            out += ": ";
            // A missing field and an empty one both become null; a field beyond the columns is not
            // written.
            if (i < fields.size() && !fields[i].empty()) {
                AppendJsonString(out, fields[i]);
            } else {
                out += "null";
            }
            out += ", ";
        }
        AppendJsonNumbers(out, kResultColumns, ResultValues(result));
        out += '}';
        if (!m_array) {
            out += '\n';
        }
        return m_sink.write();
    }
    void end() override {
        if (m_array) {
            m_sink.text().append(m_rows == 0 ? "]\n" : "\n]\n");
        }
    }

private:
    OutputSink& m_sink;
    bool m_array;
    std::vector<std::string> m_columns;
    long m_rows = 0;
};

// The two result boxes' texts, with newlines for their CR LF.
class TextWriter final : public RowWriter {
public:
    explicit TextWriter(OutputSink& sink) : m_sink(sink) {}

    void begin(std::span<const std::string>) override {}
    bool row(std::span<const std::string_view>, const RecalcResult& result) override {
        Append(result.speedValid ? SpeedText(result) : std::string(kNoResult));
        Append(result.impedanceValid ? ImpedanceText(result) : std::string(kNoResult));
        return m_sink.write();
    }
    void end() override {}

private:
    void Append(const std::string& box) { m_sink.text().append(AsShown(box)) += '\n'; }

    OutputSink& m_sink;
};

}  // namespace

bool OutputSink::flush() {
    if (m_error == 0 && !m_text.empty() &&
        std::fwrite(m_text.data(), 1, m_text.size(), m_out) != m_text.size()) {
        // errno may be 0 after a short write, so EIO stands in to keep m_error set.
        m_error = errno != 0 ? errno : EIO;
    }
    // Cleared even after a failure, so the buffer does not grow while rows still come.
    m_text.clear();
    return m_error == 0;
}

// Below 65536 bytes nothing is written, and the result only tells of an earlier failure.
bool OutputSink::write() {
    return m_text.size() < (1 << 16) ? m_error == 0 : flush();
}

// fwrite may leave bytes in the stream's own buffer, so a full disk can show up only in fflush.
// That is skipped after a failed flush, which keeps the first error.
bool OutputSink::finish() {
    if (flush() && std::fflush(m_out) != 0) {
        m_error = errno != 0 ? errno : EIO;
    }
    return m_error == 0;
}

std::unique_ptr<RowWriter> MakeRowWriter(Format format, OutputSink& sink,
                                         bool singleBar) {
    switch (format) {
        case Format::Text:
            return std::make_unique<TextWriter>(sink);
        case Format::Json:
            return std::make_unique<JsonWriter>(sink, !singleBar);
        case Format::Csv:
            break;
    }
    return std::make_unique<CsvWriter>(sink);
}

std::span<const std::string_view> ResultColumns() {
    return kResultColumns;
}

// Writes no braces, and stops at the shorter of the two lists.
void AppendJsonNumbers(std::string& out, std::span<const std::string_view> names,
                       std::span<const std::optional<double>> values) {
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        out.append(i == 0 ? "\"" : ", \"").append(names[i]).append("\": ");
        if (values[i]) {
            AppendShortestText(out, *values[i]);
        } else {
            out += "null";
        }
    }
}
