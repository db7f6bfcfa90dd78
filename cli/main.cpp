// quenlix-calc: the calculator's numbers from a shell, for one bar, a table of them, or
// a finite bar's response over frequency.
#include <csignal>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/usage.h"
#include "res/version.h"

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
            return Finish(sink, kDone);
        case Options::Action::Version:
            sink.text() = "quenlix-calc " QUENLIX_VERSION "\n" QUENLIX_RIGHTS_NOTICE "\n";
            return Finish(sink, kDone);
        case Options::Action::ListMaterials:
            return ListMaterials(options.format, sink);
        case Options::Action::Table:
            return Table(options, sink);
        case Options::Action::Response:
            return Response(options, sink);
        case Options::Action::Wave:
            return Wave(options, sink);
        case Options::Action::Bar:
            break;
    }
    return OneBar(options, sink);
}
