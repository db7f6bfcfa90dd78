#include "cli/response_output.h"

#include <span>
#include <vector>

#include "calc/number_text.h"
#include "calc/response_rows.h"
#include "calc/text/printf_format.h"

namespace {

// The columns of the text table: the frequency, and each drive's magnitude in both
// units and its phase.
constexpr std::size_t kTextColumns[] = {0, 3, 6, 7, 10, 13, 14};

// The symbol and the two units of a quantity: impedance Z, mobility Y, accelerance A.
struct TextHeading {
    const char *symbol, *us, *si;
};
constexpr TextHeading kTextHeadings[] = {{"|Z|", "lbf sec/in", "N sec/m"},
                                         {"|Y|", "in/lbf sec", "m/N sec"},
                                         {"|A|", "in/lbf sec2", "m/N sec2"}};

void AppendTextHeader(std::string& out, Quantity quantity) {
    const TextHeading& h = kTextHeadings[static_cast<std::size_t>(quantity)];
    out += Sprintf(" %11s", "frequency");
    for (const char* drive : {"center", "edge"}) {
        const std::string name = std::string(drive) + " " + h.symbol;
        out += Sprintf("  %11s  %11s%13s", name.c_str(), name.c_str(),
                       (std::string(drive) + " phase").c_str());
    }
    out += Sprintf("\n %11s", "Hz");
    for (int drive = 0; drive < 2; ++drive) {
        out += Sprintf("  %11s  %11s%13s", h.us, h.si, "deg");
    }
    out += '\n';
}

void AppendTextRow(std::string& out, const ResponseRow& row) {
    for (const std::size_t column : kTextColumns) {
        out += column == 0 ? " " : "  ";
        out += row[column] ? Sprintf("%11.4g", *row[column]) : std::string(11, ' ');
    }
    out += '\n';
}

// CSV fields, each the shortest text that reads back as the same double or nothing
// for a blank, and the line's end; or the names.
void AppendCsvValues(std::string& out, std::span<const std::optional<double>> values) {
    for (const auto& value : values) {
        if (value) {
            AppendShortestText(out, *value);
        }
        out += ',';
    }
    out.back() = '\n';
}

void AppendCsvNames(std::string& out, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        out.append(name) += ',';
    }
    out.back() = '\n';
}

// JSON: one object for a single row, an array of them for a sweep.
void AppendJsonRow(std::string& out, bool array, long i,
                   std::span<const std::string_view> names,
                   std::span<const std::optional<double>> values,
                   const std::optional<BarLimitRow>& limits = std::nullopt) {
    out.append(!array ? "{" : i == 0 ? "\n  {" : ",\n  {");
    AppendJsonNumbers(out, names, values);
    if (limits) {
        out += ", ";
        AppendJsonNumbers(out, kBarLimitColumns, *limits);
    }
    out.append(array ? "}" : "}\n");
}

}  // namespace

long WriteResponse(Format format, OutputSink& sink, const std::optional<FiniteBar>& bar,
                   const ResponseRequest& request) {
    std::string& out = sink.text();
    const bool array = format == Format::Json && request.sweep;
    const std::vector<std::string> columns = ResponseColumns(request.quantity);
    const std::vector<std::string_view> names(columns.begin(), columns.end());
    if (format == Format::Csv) {
        AppendQuantityCsvHeader(out, request.quantity);
        if (request.limits) {
            out.back() = ',';  // appended to the window's columns
            AppendCsvNames(out, kBarLimitColumns);
        }
    } else if (format == Format::Text) {
        AppendTextHeader(out, request.quantity);
    } else if (array) {
        out += '[';
    }
    long beyondRange = 0;
    for (long i = 0; i < request.count; ++i) {
        const ResponseRow row =
            ResponseRowAt(bar, SweepFrequency(request.from, request.to, request.count, i),
                          request.quantity);
        beyondRange += HoldsValueBeyondRange(bar, row, request.quantity);
        if (format == Format::Csv) {
            AppendResponseCsvRow(out, row);
            if (request.limits) {
                out.back() = ',';
                AppendCsvValues(out, *request.limits);
            }
        } else if (format == Format::Text) {
            AppendTextRow(out, row);
        } else {
            AppendJsonRow(out, array, i, names, row, request.limits);
        }
        if (!sink.write()) {
            return beyondRange;
        }
    }
    if (array) {
        out += "\n]\n";
    }
    return beyondRange;
}

long WriteWave(Format format, OutputSink& sink, const WaveRequest& request) {
    const ResponseRequest& asked = request.frequencies;
    const std::vector<std::string> columns = WaveColumns(request.member, asked.quantity);
    const std::vector<std::string_view> names(columns.begin(), columns.end());
    std::string& out = sink.text();
    const bool array = format == Format::Json && asked.sweep;
    if (format == Format::Csv) {
        AppendCsvNames(out, names);
    } else if (array) {
        out += '[';
    }
    std::vector<std::optional<double>> values;
    long beyondRange = 0;
    for (long i = 0; i < asked.count; ++i) {
        const double f = SweepFrequency(asked.from, asked.to, asked.count, i);
        beyondRange += WaveRowAt(request.member, f, values, asked.quantity);
        if (format == Format::Csv) {
            AppendCsvValues(out, values);
        } else {
            AppendJsonRow(out, array, i, names, values);
        }
        if (!sink.write()) {
            return beyondRange;
        }
    }
    if (array) {
        out += "\n]\n";
    }
    return beyondRange;
}
