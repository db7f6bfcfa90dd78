#include "calc/text/quoted.h"

#include <vector>

namespace {

constexpr std::size_t kLongest = 80;

// Each byte's shown form: itself, or its escape.
std::string Shown(unsigned char c) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '\0':
            return "\\0";
        case '\\':
            return "\\\\";
        default:
            break;
    }
    if (c < 0x20 || c == 0x7f) {
        constexpr char kHex[] = "0123456789abcdef";
        return {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
    }
    return std::string(1, static_cast<char>(c));
}

}  // namespace

std::string Quoted(std::string_view text) {
    // The pieces the text is shown in: a byte, an escape, or a UTF-8 character.
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (c >= 0xC0) {
            while (i + length < text.size() &&
                   (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) {
                ++length;
            }
            pieces.emplace_back(text.substr(i, length));
        } else {
            pieces.push_back(Shown(c));
        }
        i += length;
    }
    std::string whole;
    for (const std::string& piece : pieces) {
        whole += piece;
    }
    if (whole.size() <= kLongest) {
        return "'" + whole + "'";
    }
    std::string cut;
    for (const std::string& piece : pieces) {
        if (cut.size() + piece.size() > kLongest - 3) {
            break;
        }
        cut += piece;
    }
    return "'" + cut + "...'";
}
