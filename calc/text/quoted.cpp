#include "calc/text/quoted.h"

#include <utility>
#include <vector>

namespace {

constexpr std::size_t kLongest = 80;
constexpr char kHex[] = "0123456789abcdef";

std::string Escaped(const char* prefix, unsigned char c) {
    return prefix + std::string{kHex[c >> 4], kHex[c & 15]};
}

// The bytes of the well-formed UTF-8 character at the start of `text`, 0 where none
// begins there (a lone or overlong byte, a surrogate, a character cut short).
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // The second byte's range, narrower after some leads.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length || byte(1) < low ||
        byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// Each ASCII byte's shown form: itself, or its escape.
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
        return Escaped("\\x", c);
    }
    return std::string(1, static_cast<char>(c));
}

// The shown form of the character `text` begins with, and the bytes it takes.
std::pair<std::string, std::size_t> ShownCharacter(std::string_view text) {
    const auto c = static_cast<unsigned char>(text[0]);
    if (c < 0x80) {
        return {Shown(c), 1};
    }
    const std::size_t length = CharacterLength(text);
    if (length == 0) {
        return {Escaped("\\x", c), 1};
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (c == 0xC2 && second < 0xA0) {
        return {Escaped("\\u00", second), 2};  // a C1 control
    }
    return {std::string(text.substr(0, length)), length};
}

}  // namespace

std::string Quoted(std::string_view text) {
    // The pieces the text is shown in: a byte, an escape, or a UTF-8 character.
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < text.size();) {
        auto [piece, length] = ShownCharacter(text.substr(i));
        pieces.push_back(std::move(piece));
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
