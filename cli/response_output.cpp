/*
 * Formats frequency responses and peak tables as CSV, JSON or text into the sink's own string, and
 * asks the sink to write after each row. The two response writers follow one path: a header or
 * opening bracket, a loop over SweepWithPeaks that computes and appends a row for each point, and
 * a closing bracket for a JSON sweep. A peak field is patched onto a finished text or JSON row,
 * while a CSV row takes the peak as an argument. What is appended after the last row is still in
 * the sink's text on return.
 */
#include "cli/response_output.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "calc/member_peaks.h"
#include "calc/number_text.h"
#include "calc/peak_rows.h"
#include "calc/response_rows.h"
#include "calc/sweep_csv.h"
#include "calc/text/printf_format.h"

namespace {

// The columns of the text table: the frequency, and each drive's magnitude in both
// units and its phase.
constexpr std::size_t kTextColumns[] = {0, 3, 6, 7, 10, 13, 14};

// The symbol and the two units of a quantity: impedance Z, mobility Y, accelerance A.
struct TextHeading {
    const char *symbol, *us, *si;
};
// Indexed by the numeric value of a Quantity, so the entries must stand in the enum's order.
constexpr TextHeading kTextHeadings[] = {{"|Z|", "lbf sec/in", "N sec/m"},
                                         {"|Y|", "in/lbf sec", "m/N sec"},
                                         {"|A|", "in/lbf sec2", "m/N sec2"}};

// Both lines keep the widths of AppendTextRow: 1 + 11 characters for the frequency, then 2 + 11
// for each of six columns, 90 in all. The phase's %13s is the same 2 + 11 with the gap counted in.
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

// JSON: one object for a single row, an array of them for a sweep.
void AppendJsonRow(std::string& out, bool array, long i,
                   std::span<const std::string_view> names,
                   std::span<const std::optional<double>> values,
                   const std::optional<BarLimitRow>& limits = std::nullopt) {
    // Row 0 opens without a comma and each later row puts its comma first, so no row has to know
    // whether another follows.
    out.append(!array ? "{" : i == 0 ? "\n  {" : ",\n  {");
    AppendJsonNumbers(out, names, values);
    if (limits) {
        out += ", ";
        AppendJsonNumbers(out, kBarLimitColumns, *limits);
    }
    out.append(array ? "}" : "}\n");
}

}  // namespace

namespace {

// The peak column's field of a row: a peak's label, or nothing for an even point.
void AppendPeakField(std::string& out, Format format, const Peak* peak) {
    if (format == Format::Json) {
        out.append(", \"").append(kPeakColumn).append("\": ");
        out.append(peak ? "\"" + PeakLabel(*peak) + "\"" : std::string("null"));
    } else if (peak) {
        // The row already ends in a newline, so out must not be empty here: the newline becomes a
        // space, then a second space, the label and a new newline follow.
        out.back() = ' ';
        out.append(" ").append(PeakLabel(*peak)) += '\n';
    }
}

// A member's JSON row's peak field, where asked.
void AppendWavePeakField(std::string& out, const Peak* peak) {
    // This holds for a row in the array form, which ends in the brace itself; the single-object
    // form has a newline after it.
    out.pop_back();  // the object's closing brace
    AppendPeakField(out, Format::Json, peak);
    out += '}';
}

// JSON needs no header, as each object carries its column names. The text header takes no account
// of withPeaks, so a label at the end of a peak's row stands under no heading.
void AppendResponseHeader(Format format, std::string& out,
                          const ResponseRequest& request) {
    if (format == Format::Csv) {
        AppendSweepCsvHeader(out, {request.limits, request.withPeaks, request.quantity});
    } else if (format == Format::Text) {
        AppendTextHeader(out, request.quantity);
    }
}

void AppendResponseRow(Format format, std::string& out, bool array, long i,
                       const ResponseRow& row, std::span<const std::string_view> names,
                       const ResponseRequest& request, const Peak* peak) {
    if (format == Format::Csv) {
        // The CSV row is handed the limits and the peak itself, so the patching of a finished row
        // below must not run for it.
        AppendSweepCsvRow(out, {request.limits, request.withPeaks}, row, peak);
        return;
    }
    if (format == Format::Text) {
        AppendTextRow(out, row);
    } else {
        AppendJsonRow(out, array, i, names, row, request.limits);
    }
    if (request.withPeaks) {
        if (format == Format::Json) {
            out.pop_back();  // the object's closing brace
            AppendPeakField(out, format, peak);
            out += '}';
        } else {
            AppendPeakField(out, format, peak);
        }
    }
}

void AppendJsonPeak(std::string& out, long i, const Peak& peak, bool moment) {
    out.append(i == 0 ? "\n  {" : ",\n  {");
    const std::string_view frequency[] = {kPeakColumns[0]};
    AppendJsonNumbers(out, frequency, std::array{std::optional(peak.frequencyHz)});
    out.append(", \"drive\": \"").append(PeakDriveName(peak.drive));
    out.append("\", \"kind\": \"").append(PeakKindName(peak.kind)).append("\", ");
    // JSON has no number for infinity, so a magnitude that is not finite, as at an antiresonance
    // without loss, is passed on as no value.
    const auto finite = [](double m) {
        return std::isfinite(m) ? std::optional(m) : std::nullopt;
    };
    // Skipping three names (the frequency, drive and kind written above) leaves the magnitudes'
    // names, matched by position with the two values.
    AppendJsonNumbers(out,
                      std::span(moment ? kMomentPeakColumns : kPeakColumns).subspan(3),
                      std::array{finite(peak.magnitude), finite(peak.magnitudeSi)});
    out += '}';
}

void AppendTextPeak(std::string& out, const Peak& peak) {
    const auto magnitude = [](double m) {
        return std::isfinite(m) ? Sprintf("%12.4g", m) : std::string(12, ' ');
    };
    out += Sprintf("%12.6g  %-6s  %-13s", peak.frequencyHz,
                   std::string(PeakDriveName(peak.drive)).c_str(),
                   std::string(PeakKindName(peak.kind)).c_str());
    out += magnitude(peak.magnitude) + magnitude(peak.magnitudeSi) + '\n';
}

}  // namespace

// Rows are still written without a bar, but with no peaks among them, as BarPeaks needs one. A row
// is counted in beyondRange before its write, so one whose write fails is included.
long WriteResponse(Format format, OutputSink& sink, const std::optional<FiniteBar>& bar,
                   const ResponseRequest& request) {
    std::string& out = sink.text();
    const bool array = format == Format::Json && request.sweep;
    const std::vector<std::string> columns = ResponseColumns(request.quantity);
    // These are views into columns, which must live until the last row is written.
    const std::vector<std::string_view> names(columns.begin(), columns.end());
    AppendResponseHeader(format, out, request);
    out += array ? "[" : "";
    // The rows' frequencies: the even sweep's, and the peaks among them where asked.
    const std::vector<Peak> peaks =
        request.withPeaks && bar ? BarPeaks(*bar, request.from, request.to, kMostPeaks)
                                 : std::vector<Peak>();
    SweepWithPeaks points(request.from, request.to, request.count, peaks);
    long beyondRange = 0;
    SweepPoint point;
    for (long i = 0; points.next(point); ++i) {
        const ResponseRow row = ResponseRowAt(bar, point.frequency, request.quantity);
        beyondRange += HoldsValueBeyondRange(bar, row, request.quantity);
        AppendResponseRow(format, out, array, i, row, names, request, point.peak);
        // A failed write returns at once and leaves a JSON array unclosed.
        if (!sink.write()) {
            return beyondRange;
        }
    }
    if (array) {
        out += "\n]\n";
    }
    return beyondRange;
}

// The number left out comes from the cap alone and is settled before the first row, so a write
// that fails midway does not change it. With three peaks more than kMostPeaks it is 3.
std::size_t WritePeaks(Format format, OutputSink& sink, const std::vector<Peak>& peaks,
                       bool moment) {
    std::string& out = sink.text();
    const std::size_t written = std::min(peaks.size(), kMostPeaks);
    if (format == Format::Csv) {
        AppendPeakCsvHeader(out, moment);
    } else if (format == Format::Text) {
        out +=
            "   frequency  drive   kind            |Z|         |Z|\n"
            "          Hz                   lbf sec/in     N sec/m\n";
    } else {
        out += '[';
    }
    for (std::size_t i = 0; i < written; ++i) {
        if (format == Format::Csv) {
            AppendPeakCsvRow(out, peaks[i]);
        } else if (format == Format::Text) {
            AppendTextPeak(out, peaks[i]);
        } else {
            AppendJsonPeak(out, long(i), peaks[i], moment);
        }
        if (!sink.write()) {
            break;
        }
    }
    if (format == Format::Json) {
        // With no peaks the brackets meet as [] on one line; otherwise the closing one gets a line
        // of its own.
        out += written == 0 ? "]\n" : "\n]\n";
    }
    return peaks.size() - written;
}

// The format must be Csv or Json, since the loop treats whatever is not CSV as JSON.
// AppendWaveCsvRow computes and formats a row in one call, while for JSON WaveRowAt fills values
// first and AppendJsonRow formats them. Either way the row adds to beyondRange, and one values
// vector is reused from row to row.
long WriteWave(Format format, OutputSink& sink, const WaveRequest& request) {
    const ResponseRequest& asked = request.frequencies;
    const std::vector<std::string> columns = WaveColumns(request.member, asked.quantity);
    const std::vector<std::string_view> names(columns.begin(), columns.end());
    std::string& out = sink.text();
    const bool array = format == Format::Json && asked.sweep;
    if (format == Format::Csv) {
        AppendWaveCsvHeader(out, request.member, asked.quantity, asked.withPeaks);
    } else if (array) {
        out += '[';
    }
    const std::vector<Peak> peaks =
        asked.withPeaks ? MemberPeaks(request.member, asked.from, asked.to, kMostPeaks)
                        : std::vector<Peak>();
    SweepWithPeaks points(asked.from, asked.to, asked.count, peaks);
    std::vector<std::optional<double>> values;
    long beyondRange = 0;
    SweepPoint point;
    for (long i = 0; points.next(point); ++i) {
        if (format == Format::Csv) {
            beyondRange +=
                AppendWaveCsvRow(out, request.member, asked.quantity, asked.withPeaks,
                                 point.frequency, point.peak, values);
        } else {
            beyondRange +=
                WaveRowAt(request.member, point.frequency, values, asked.quantity);
            AppendJsonRow(out, array, i, names, values);
            if (asked.withPeaks) {
                AppendWavePeakField(out, point.peak);
            }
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
