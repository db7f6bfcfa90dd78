// Copies a text file, replacing each @Key@ of the version table with its value,
// @Version@ with the program's version and @AppId@ with its desktop id.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "res/version_info.h"

namespace {

void ReplaceAll(std::string& text, std::string_view field, std::string_view value) {
    for (std::size_t at = text.find(field); at != std::string::npos;
         at = text.find(field, at + value.size())) {
        text.replace(at, field.size(), value);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fill_version_fields INPUT OUTPUT\n";
        return 2;
    }
    std::ifstream input(argv[1]);
    std::stringstream buffer;
    buffer << input.rdbuf();
    std::string text = buffer.str();
    ReplaceAll(text, "@Version@", kVersion);
    ReplaceAll(text, "@AppId@", kDesktopId);
    for (const VersionString& entry : VersionStrings()) {
        ReplaceAll(text, "@" + std::string(entry.key) + "@", entry.value);
    }
    std::ofstream output(argv[2]);
    output << text;
    return input && output ? 0 : 1;
}
