#include "calc/text/quoted.h"

std::string Quoted(std::string_view text) {
    constexpr std::size_t kLongest = 80;
    std::string quoted = "'";
    if (text.size() <= kLongest) {
        quoted.append(text);
    } else {
        std::size_t cut = kLongest - 3;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        quoted.append(text.substr(0, cut)).append("...");
    }
    return quoted + "'";
}
