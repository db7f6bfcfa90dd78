#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/output.h"

// What quenlix-calc writes on standard output for a response's command line (or a
// wave's, with `command` Wave), run through the shell's own option parsing and
// commands.
inline std::string ShellOutput(const std::vector<std::string_view>& args,
                               int (*command)(const Options&, OutputSink&) = Response) {
    const auto options = std::get<Options>(ParseOptions(args));
    std::FILE* out = std::tmpfile();
    OutputSink sink(out);
    command(options, sink);
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;) {
        text += static_cast<char>(c);
    }
    std::fclose(out);
    return text;
}

// The file's bytes.
inline std::string FileContents(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        for (int c; (c = std::fgetc(file)) != EOF;) {
            text += static_cast<char>(c);
        }
        std::fclose(file);
    }
    return text;
}
