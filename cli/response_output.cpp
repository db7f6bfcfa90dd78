#include "cli/response_output.h"

#include "calc/number_text.h"
#include "calc/response_rows.h"
#include "calc/text/printf_format.h"

namespace {

void AppendJsonRow(std::string& out, const ResponseRow& row) {
    out += '{';
    AppendJsonNumbers(out, kResponseColumns, row);
    out += '}';
}

// The columns of the text table: the frequency, and each drive's magnitude in both
// units and its phase.
constexpr std::size_t kTextColumns[] = {0, 3, 6, 7, 10, 13, 14};

void AppendTextHeader(std::string& out) {
    out +=
        "   frequency   center |Z|   center |Z| center phase     edge |Z|     edge |Z|"
        "   edge phase\n"
        "          Hz   lbf sec/in      N sec/m          deg   lbf sec/in      N sec/m"
        "          deg\n";
}

void AppendTextRow(std::string& out, const ResponseRow& row) {
    for (const std::size_t column : kTextColumns) {
        out += column == 0 ? " " : "  ";
        out += row[column] ? Sprintf("%11.4g", *row[column]) : std::string(11, ' ');
    }
    out += '\n';
}

}  // namespace

long WriteResponse(Format format, OutputSink& sink, const std::optional<FiniteBar>& bar,
                   const ResponseRequest& request) {
    std::string& out = sink.text();
    const bool array = format == Format::Json && request.sweep;
    if (format == Format::Csv) {
        AppendResponseCsvHeader(out);
    } else if (format == Format::Text) {
        AppendTextHeader(out);
    } else if (array) {
        out += '[';
    }
    long beyondRange = 0;
    for (long i = 0; i < request.count; ++i) {
        const ResponseRow row = ResponseRowAt(
            bar, SweepFrequency(request.from, request.to, request.count, i));
        beyondRange += HoldsValueBeyondRange(bar, row);
        if (format == Format::Csv) {
            AppendResponseCsvRow(out, row);
        } else if (format == Format::Text) {
            AppendTextRow(out, row);
        } else {
            out.append(!array ? "" : i == 0 ? "\n  " : ",\n  ");
            AppendJsonRow(out, row);
            out.append(array ? "" : "\n");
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
