// quenlix-calc: the calculator's numbers from a shell, for one bar or a table of them.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/table.h"
#include "res/version.h"

namespace {

constexpr const char* kUsage =
    "Usage: quenlix-calc [--material NAME | --modulus E --density RHO] [--area A]\n"
    "                    [--modulus-unit U] [--density-unit U] [--area-unit U]\n"
    "                    [--format text|csv|json]\n"
    "       quenlix-calc --table FILE|- [--format csv|json]\n"
    "The speed of a longitudinal wave in a bar and its driving point impedance, as\n"
    "the Quenlix window computes them.\n"
    "\n"
    "  --material NAME      Aluminum, Copper, G10, Graphite Epoxy, Magnesium, Steel,\n"
    "                       Titanium, or Other (the default), in any case\n"
    "  --modulus E          the elastic modulus, with Other\n"
    "  --modulus-unit U     psi (the default) or Pa\n"
    "  --density RHO        the mass density, with Other\n"
    "  --density-unit U     lbm/in^3 (the default) or kg/m^3\n"
    "  --area A             the cross-section area; without it, no impedance\n"
    "  --area-unit U        inch^2 (the default) or cm^2\n"
    "  --format F           text: the window's two result texts (the default);\n"
    "                       csv or json: every number in full precision\n"
    "  --table FILE         CSV rows under a header naming their columns: material,\n"
    "                       modulus, modulus_unit, density, density_unit, area,\n"
    "                       area_unit; - reads standard input. Each row is written\n"
    "                       with its results, as csv (the default) or json\n"
    "  -h, --help           print this help and exit\n"
    "  --version            print the version and exit\n"
    "\n"
    "Numbers are decimal, read with a point in any locale. A blank result, an empty\n"
    "field or null, is one the window leaves blank. Exit status: 0 done; 1 a row of\n"
    "the table was bad (the others are written); 2 the command line, a number, a\n"
    "name, or the table's header is wrong, or the table cannot be read; 3 the output\n"
    "could not be written.\n";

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
            sink.text() = kUsage;
            return Finish(sink, 0);
        case Options::Action::Version:
            sink.text() = "quenlix-calc " QUENLIX_VERSION "\n" QUENLIX_RIGHTS_NOTICE "\n";
            return Finish(sink, 0);
        case Options::Action::Table:
            return Table(options, sink);
        case Options::Action::Bar:
            break;
    }
    return OneBar(options, sink);
}
