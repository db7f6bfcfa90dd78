// quenlix-calc: the calculator's numbers from a shell, for one bar or a table of them.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/response_output.h"
#include "cli/table.h"
#include "cli/usage.h"
#include "res/version.h"

namespace {

constexpr int kBadRows = 1;
constexpr int kBadInput = 2;
constexpr int kOutputFailed = 3;

void Complain(const std::string& what) {
    std::fprintf(stderr, "quenlix-calc: %s\n", what.c_str());
}

int Finish(OutputSink& sink, int code) {
    if (!sink.finish()) {
        Complain(std::string("cannot write the output: ") + std::strerror(sink.error()));
        return kOutputFailed;
    }
    return code;
}

int OneBar(const Options& options, OutputSink& sink) {
    const auto bar = ReadBar(options.inputs);
    if (const auto* error = std::get_if<InputError>(&bar)) {
        Complain(OptionFor(error->input) + " " + error->what);
        return kBadInput;
    }
    // The bar as a row of a table, with the window's defaults where nothing is given.
    const std::vector<std::string> columns(kInputNames.begin(), kInputNames.end());
    std::vector<std::string> fields;
    const char* const defaults[] = {"Other",          "", kModulusUnits[0], "",
                                    kDensityUnits[0], "", kAreaUnits[0]};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        fields.emplace_back(options.inputs[i] ? *options.inputs[i] : defaults[i]);
    }
    const auto writer = MakeRowWriter(options.format, sink, true);
    writer->begin(columns);
    writer->row(fields, ComputeBar(std::get<Bar>(bar)));
    writer->end();
    return Finish(sink, 0);
}

int Response(const Options& options, OutputSink& sink) {
    const auto bar = ReadBar(options.inputs);
    if (const auto* error = std::get_if<InputError>(&bar)) {
        Complain(OptionFor(error->input) + " " + error->what);
        return kBadInput;
    }
    const auto request = ReadResponse(options.response);
    if (const auto* error = std::get_if<std::string>(&request)) {
        Complain(*error);
        return kBadInput;
    }
    const ResponseRequest& asked = std::get<ResponseRequest>(request);
    WriteResponse(options.format, sink,
                  FiniteBarOf(ComputeBar(std::get<Bar>(bar)), asked.shape), asked);
    return Finish(sink, 0);
}

int Table(const Options& options, OutputSink& sink) {
    const bool standardInput = options.table == "-";
    const std::string path(options.table);
    std::FILE* input = standardInput ? stdin : std::fopen(path.c_str(), "rb");
    if (input == nullptr) {
        Complain("cannot read '" + path + "': " + std::strerror(errno));
        return kBadInput;
    }
    const auto writer = MakeRowWriter(options.format, sink, false);
    const TableOutcome outcome = RunTable(input, *writer, Complain);
    if (!standardInput) {
        std::fclose(input);
    }
    if (outcome.headerBad) {
        return kBadInput;
    }
    return Finish(sink, outcome.badRows > 0 || outcome.readFailed ? kBadRows : 0);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A closed pipe is an output that failed, reported as such, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = ParseOptions(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        Complain(*error);
        return kBadInput;
    }
    const Options& options = std::get<Options>(parsed);
    OutputSink sink(stdout);
    switch (options.action) {
        case Options::Action::Help:
            sink.text() = Usage();
            return Finish(sink, 0);
        case Options::Action::Version:
            sink.text() = "quenlix-calc " QUENLIX_VERSION "\n" QUENLIX_RIGHTS_NOTICE "\n";
            return Finish(sink, 0);
        case Options::Action::Table:
            return Table(options, sink);
        case Options::Action::Response:
            return Response(options, sink);
        case Options::Action::Bar:
            break;
    }
    return OneBar(options, sink);
}
