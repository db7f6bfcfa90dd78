/*
 * Carries out each kind of command line: reads the request from the options, has calc work out the
 * numbers and writes them through the sink. Input that cannot be used ends a handler with
 * kBadInput. Output gathers in the sink's text, directly or through a writer, and Finish then
 * flushes it and settles the exit status, so a path that has written something must end there.
 * With --value, names and values go as parallel lists to WriteValue, which writes one bare number
 * instead of rows.
 */
#include "cli/commands.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "calc/materials.h"
#include "calc/member_peaks.h"
#include "calc/number_text.h"
#include "calc/peak_rows.h"
#include "calc/properties.h"
#include "calc/response_rows.h"
#include "calc/result_texts.h"
#include "calc/text/printf_format.h"
#include "calc/text/quoted.h"
#include "calc/units.h"
#include "cli/response_output.h"
#include "cli/table.h"
#include "cli/wave.h"

namespace {

// The one number --value names, in full precision; the names it may take otherwise.
int WriteValue(std::string_view name, std::span<const std::string_view> names,
               std::span<const std::optional<double>> values, OutputSink& sink,
               std::string_view blank = "for this bar, as the window leaves it") {
    // The names and values pair up by index, so the values must be at least as many as the names.
    // The match is exact, case included, unlike that of materials and units.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) {
            continue;
        }
        // A known name without a number is an error, not an empty line, so a script reading the
        // output never takes a blank for a result.
        if (!values[i]) {
            Complain("--value " + Quoted(name) + " is blank " + std::string(blank));
            return kBadInput;
        }
        AppendShortestText(sink.text(), *values[i]);
        sink.text() += '\n';
        return Finish(sink, kDone);
    }
    std::string listed;
    for (const std::string_view known : names) {
        listed.append(listed.empty() ? "" : ", ").append(known);
    }
    Complain("--value " + Quoted(name) + " is none of " + listed);
    return kBadInput;
}

std::string ShownText(double value) {
    const std::string text = MaterialValueText(value);
    return text.substr(text.find_first_not_of(' '));
}

}  // namespace

void Complain(const std::string& what) {
    // Put together first and written with a single call, rather than piece by piece, to keep the
    // line whole.
    const std::string line = "quenlix-calc: " + what + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

int Finish(OutputSink& sink, int code) {
    // A failed write outranks the code passed in: a table with bad rows that also cannot be
    // written ends with kOutputFailed, not kBadRows.
    if (!sink.finish()) {
        Complain(std::string("cannot write the output: ") + std::strerror(sink.error()));
        return kOutputFailed;
    }
    return code;
}

int OneBar(const Options& options, OutputSink& sink) {
    const auto read = ReadBar(options.inputs);
    if (const auto* error = std::get_if<InputError>(&read)) {
        Complain(OptionFor(error->input) + " " + error->what);
        return kBadInput;
    }
    const Bar& bar = std::get<Bar>(read);
    const RecalcResult result = ComputeBar(bar);
    // Answered before the row is put together: a single number needs neither the input columns nor
    // a format.
    if (options.value) {
        return WriteValue(*options.value, ResultColumns(), ResultValues(result), sink);
    }
    // The bar as a row of a table, with the window's defaults where nothing is given.
    const std::vector<std::string> columns(kInputNames.begin(), kInputNames.end());
    std::vector<std::string_view> fields;
    // One entry for each input in the order of kInputNames, since the loop below indexes both
    // alike. A new input needs its default here too.
    const char* const defaults[] = {"Other",          "", kModulusUnits[0], "",
                                    kDensityUnits[0], "", kAreaUnits[0]};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        fields.push_back(options.inputs[i] ? *options.inputs[i] : defaults[i]);
    }
    // For a library material the row shows the values the results were computed from, in place of
    // whatever the options hold. The fields are views, and these texts outlive them.
    if (const auto shown = ShownValueTexts(bar)) {
        fields[kModulus] = (*shown)[0];
        fields[kDensity] = (*shown)[1];
    }
    const auto writer = MakeRowWriter(options.format, sink, true);
    writer->begin(columns);
    writer->row(fields, result);
    writer->end();
    return Finish(sink, kDone);
}

// What exit status a response ends with: kBeyondRange, said, where a row holds a
// number beyond the range of a double.
int Ended(OutputSink& sink, long beyondRange) {
    const int code = Finish(sink, kDone);
    // The complaint follows only a successful flush, so a failed output keeps its own status and
    // message. A count of 1 reads "1 row holds", 3 reads "3 rows hold".
    if (code == kDone && beyondRange > 0) {
        Complain(std::to_string(beyondRange) +
                 (beyondRange == 1 ? " row holds" : " rows hold") +
                 " a value beyond the range of a double (1.8e308), left blank");
        return kBeyondRange;
    }
    return code;
}

namespace {

// The peak table, saying where it leaves peaks out.
int PeaksTable(Format format, OutputSink& sink, const std::vector<Peak>& peaks,
               bool moment) {
    // The callers ask for up to kMostPeaks + 1 peaks: the one extra is never meant for the table
    // but shows that the range holds more than fit.
    const std::size_t left = WritePeaks(format, sink, peaks, moment);
    const int code = Finish(sink, kDone);
    // Leaving peaks out is said on standard error but does not change the exit status, which stays
    // kDone.
    if (code == kDone && left > 0) {
        Complain("more than " + std::to_string(kMostPeaks) +
                 " peaks in the range: the lowest " + std::to_string(kMostPeaks) +
                 " written");
    }
    return code;
}

}  // namespace

int Response(const Options& options, OutputSink& sink) {
    const auto read = ReadBar(options.inputs);
    if (const auto* error = std::get_if<InputError>(&read)) {
        Complain(OptionFor(error->input) + " " + error->what);
        return kBadInput;
    }
    auto request = ReadResponse(options.response);
    if (const auto* error = std::get_if<std::string>(&request)) {
        Complain(*error);
        return kBadInput;
    }
    const Bar& given = std::get<Bar>(read);
    // Read after the bar because it depends on the bar's material. By here the bar and the request
    // have passed, so the first thing wrong in that order is the one reported.
    const auto poisson = ReadPoisson(options, given.material);
    if (const auto* error = std::get_if<std::string>(&poisson)) {
        Complain(*error);
        return kBadInput;
    }
    ResponseRequest& asked = std::get<ResponseRequest>(request);
    asked.quantity = ReadQuantity(options);
    const RecalcResult result = ComputeBar(given);
    const auto bar = FiniteBarOf(result, asked.shape);
    // A peak table needs no limits, so it returns before they are worked out. Where the results
    // give no finite bar, the table is written with no peaks rather than refused.
    if (asked.peaks) {
        return PeaksTable(options.format, sink,
                          bar ? BarPeaks(*bar, asked.from, asked.to, kMostPeaks + 1)
                              : std::vector<Peak>(),
                          false);
    }
    // BarLimits takes square inches whatever unit the area was given in: 10 square centimetres
    // enter as about 1.55. An area left empty enters as 0.
    const double area = given.area.value_or(0);
    asked.limits = BarLimits(result,
                             given.areaUnit == UnitSystem::Si
                                 ? area * SquareInchesPerSquareCentimetre()
                                 : area,
                             std::get<std::optional<double>>(poisson), bar);
    if (options.value) {
        const std::vector<std::string> columns = ResponseColumns(asked.quantity);
        // These are views into columns, which must therefore stay alive and unchanged until
        // WriteValue returns.
        std::vector<std::string_view> names(columns.begin(), columns.end());
        // The limits follow the response's own columns here, and their values are appended in the
        // same order below. Changing one side alone would pair names with the wrong numbers.
        names.insert(names.end(), kBarLimitColumns.begin(), kBarLimitColumns.end());
        std::vector<std::optional<double>> values;
        // A single value belongs to a single frequency, the start of the range.
        for (const auto& value : ResponseRowAt(bar, asked.from, asked.quantity)) {
            values.push_back(value);
        }
        values.insert(values.end(), asked.limits->begin(), asked.limits->end());
        return WriteValue(*options.value, names, values, sink);
    }
    return Ended(sink, WriteResponse(options.format, sink, bar, asked));
}

int Wave(const Options& options, OutputSink& sink) {
    const auto read = ReadWave(options);
    if (const auto* error = std::get_if<std::string>(&read)) {
        Complain(*error);
        return kBadInput;
    }
    const WaveRequest& request = std::get<WaveRequest>(read);
    // Peaks come first, as in Response, and here the member decides whether they are force or
    // moment peaks.
    if (const ResponseRequest& asked = request.frequencies; asked.peaks) {
        return PeaksTable(
            options.format, sink,
            MemberPeaks(request.member, asked.from, asked.to, kMostPeaks + 1),
            PeaksAreMoments(request.member));
    }
    if (options.value) {
        std::vector<std::optional<double>> values;
        const Quantity quantity = request.frequencies.quantity;
        // The returned flag is not needed: a value beyond the range of a double is none in the
        // list, and WriteValue reports it with the wording passed below, which covers both reasons
        // for a blank. The status is then kBadInput, where a table of rows would end with
        // kBeyondRange.
        WaveRowAt(request.member, request.frequencies.from, values, quantity);
        const std::vector<std::string> columns = WaveColumns(request.member, quantity);
        const std::vector<std::string_view> names(columns.begin(), columns.end());
        return WriteValue(*options.value, names, values, sink,
                          "here: the model leaves it unknown or beyond a double");
    }
    return Ended(sink, WriteWave(options.format, sink, request));
}

int Table(const Options& options, OutputSink& sink) {
    // A lone "-" stands for standard input, so a file of that name has to be given with a path,
    // such as "./-".
    const bool standardInput = options.table == "-";
    const std::string path(*options.table);
    const std::string source = standardInput ? "standard input" : path;
    // Opened as binary so that line ends reach the reader as they are in the file, on Windows too.
    std::FILE* input = standardInput ? stdin : std::fopen(path.c_str(), "rb");
    if (input == nullptr) {
        Complain("cannot read " + Quoted(source) + ": " + std::strerror(errno));
        return kBadInput;
    }
    const auto writer = MakeRowWriter(options.format, sink, false);
    const TableOutcome outcome = RunTable(input, source, *writer, Complain);
    // Standard input was not opened here, so it is left open.
    if (!standardInput) {
        std::fclose(input);
    }
    if (outcome.unreadable != 0) {
        Complain("cannot read " + Quoted(source) + ": " +
                 std::strerror(outcome.unreadable));
        return kBadInput;
    }
    if (outcome.headerBad) {
        return kBadInput;
    }
    // The graver outcome wins: a table with 3 bad rows that also broke off ends with
    // kInputBrokeOff. Finish may still replace either with kOutputFailed.
    const int code = outcome.brokeOff != 0 ? kInputBrokeOff
                     : outcome.badRows > 0 ? kBadRows
                                           : kDone;
    return Finish(sink, code);
}

int ListMaterials(Format format, OutputSink& sink) {
    constexpr std::string_view kColumns[] = {"material", "modulus_psi", "modulus_pa",
                                             "density_lbm_in3", "density_kg_m3"};
    std::string& out = sink.text();
    if (format == Format::Text) {
        out += Sprintf("%-16s %11s %11s %15s %13s\n", "material", "psi", "Pa", "lbm/in^3",
                       "kg/m^3");
    } else if (format == Format::Csv) {
        out += "material,modulus_psi,modulus_pa,density_lbm_in3,density_kg_m3\n";
    } else {
        out += "[";
    }
    // Each pass adds one material in the chosen format. Names go in without quoting or escaping,
    // so a library material's name must hold no comma, quote or backslash.
    for (const MaterialId material : kLibraryMaterialIds) {
        const MaterialProperties p = *LibraryProperties(material);
        const std::string values[] = {ShownText(p.modulusPsi), ShownText(p.modulusPa),
                                      ShownText(p.densityLbmIn3),
                                      ShownText(p.densityKgM3)};
        if (format == Format::Text) {
            out += Sprintf("%-16s %11s %11s %15s %13s\n", MaterialName(material),
                           values[0].c_str(), values[1].c_str(), values[2].c_str(),
                           values[3].c_str());
        } else if (format == Format::Csv) {
            out.append(MaterialName(material)) += ',';
            for (const std::string& value : values) {
                out.append(value) += ',';
            }
            // Each value left a comma behind it, and the last of these becomes the line's end.
            out.back() = '\n';
        } else {
            // The shown texts are JSON numbers as they stand ("6.891e+10").
            out.append(material == kLibraryMaterialIds.front() ? "\n  {\"" : ",\n  {\"")
                .append(kColumns[0])
                .append("\": \"")
                .append(MaterialName(material))
                .append("\"");
            for (std::size_t k = 0; k < 4; ++k) {
                // The first column is the material's name, written above, so value k belongs to
                // column k + 1: the psi modulus, value 0, to kColumns[1].
                out.append(", \"")
                    .append(kColumns[k + 1])
                    .append("\": ")
                    .append(values[k]);
            }
            out += '}';
        }
    }
    if (format == Format::Json) {
        out += "\n]\n";
    }
    return Finish(sink, kDone);
}
