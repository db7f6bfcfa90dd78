#include "cli/csv.h"

#include <algorithm>
#include <array>

void AppendCsvField(std::string& out, std::string_view field) {
    // The bytes that make a field need quotes, looked up rather than compared in turn.
    static constexpr auto kNeedsQuotes = [] {
        std::array<bool, 256> needs{};
        for (const unsigned char c : {',', '"', '\r', '\n'}) {
            needs[c] = true;
        }
        return needs;
    }();
    if (std::none_of(field.begin(), field.end(), [](char c) {
            return kNeedsQuotes[static_cast<unsigned char>(c)];
        })) {
        out.append(field);
        return;
    }
    out += '"';
    for (const char c : field) {
        out.append(c == '"' ? 2 : 1, c);
    }
    out += '"';
}
