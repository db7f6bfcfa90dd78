/*
 * Turns a printf-style format and its arguments into text without consulting the locale, since
 * numbers go through std::to_chars. FormatPrintf copies literal runs, has ReadConversion parse
 * what follows a percent sign, and lets Append pad the converted argument. Number text lives in
 * one per-thread buffer, so it must be appended before the next number is formatted. ConversionsOf
 * uses the same ReadConversion, which keeps its answer in step with FormatPrintf.
 */
#include "calc/text/printf_format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct Conversion {
    bool left = false, plus = false, space = false, zero = false;
    int width = 0;
    // Negative means none was given, which differs from 0: %f shows 6 decimals, %.0f none.
    int precision = -1;
    char type = '\0';
};

// Gives 0 where no digit stands, so "%.f" reads as precision 0.
int ReadNumber(const char*& p) {
    int n = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        n = n * 10 + (*p++ - '0');
    }
    return n;
}

// Leaves p on the type character, which callers step over themselves unless it is the terminating
// null. "%08.2f" gives zero, width 8, precision 2 and type f.
Conversion ReadConversion(const char*& p) {
    Conversion c;
    for (;; ++p) {
        if (*p == '-') {
            c.left = true;
        } else if (*p == '+') {
            c.plus = true;
        } else if (*p == ' ') {
            c.space = true;
        } else if (*p == '0') {
            c.zero = true;
        } else {
            break;
        }
    }
    c.width = ReadNumber(p);
    if (*p == '.') {
        ++p;
        c.precision = ReadNumber(p);
    }
    c.type = *p;
    return c;
}

// Pads a converted number or text to the width; zeros go after the sign.
void Append(std::string& out, const Conversion& c, std::string_view body, bool numeric) {
    const std::size_t length = body.size();
    const std::size_t pad = c.width > 0 && static_cast<std::size_t>(c.width) > length
                                ? static_cast<std::size_t>(c.width) - length
                                : 0;
    // Left alignment wins over the zero flag, since zeros on the right would change the number.
    if (c.left) {
        out.append(body).append(pad, ' ');
    } else if (c.zero && numeric &&
               std::isdigit(static_cast<unsigned char>(body.back()))) {
        // Under "%08.2f", -3.50 has 5 characters, so 3 zeros go in after the sign: -0003.50. The
        // digit test keeps inf padded with spaces.
        const std::size_t sign =
            !body.empty() && (body[0] == '-' || body[0] == '+' || body[0] == ' ');
        out.append(body.substr(0, sign)).append(pad, '0').append(body.substr(sign));
    } else {
        out.append(pad, ' ').append(body);
    }
}

// Formats into `buffer` and returns the text there, sign and flags included.
std::string_view FormatDouble(const Conversion& c, double value,
                              std::vector<char>& buffer) {
    const char lower =
        static_cast<char>(std::tolower(static_cast<unsigned char>(c.type)));
    const std::chars_format format = lower == 'e'   ? std::chars_format::scientific
                                     : lower == 'f' ? std::chars_format::fixed
                                                    : std::chars_format::general;
    const int precision = c.precision < 0 ? 6 : c.precision;
    // The largest double has 309 digits before the point, so 330 leaves room for the sign and
    // point beside the decimals asked for.
    buffer.resize(static_cast<std::size_t>(precision) + 330);
    char* first = buffer.data();
    // Tests the sign bit because to_chars writes -0.0 with its own minus, and a plus before it
    // would give two signs.
    if (!std::signbit(value) && (c.plus || c.space)) {
        *first++ = c.plus ? '+' : ' ';
    }
    char* last =
        std::to_chars(first, buffer.data() + buffer.size(), value, format, precision).ptr;
    if (c.type != lower) {
        for (char* ch = first; ch != last; ++ch) {
            *ch = *ch >= 'a' && *ch <= 'z' ? static_cast<char>(*ch - 'a' + 'A') : *ch;
        }
    }
    return {buffer.data(), static_cast<std::size_t>(last - buffer.data())};
}

std::string_view FormatInt(const Conversion& c, int value, std::vector<char>& buffer) {
    buffer.resize(16);
    char* first = buffer.data();
    if (value >= 0 && (c.plus || c.space)) {
        *first++ = c.plus ? '+' : ' ';
    }
    char* last = std::to_chars(first, buffer.data() + buffer.size(), value).ptr;
    return {buffer.data(), static_cast<std::size_t>(last - buffer.data())};
}

}  // namespace

std::string FormatPrintf(const char* format, va_list args) {
    std::string out;
    out.reserve(std::strlen(format) + 64);
    thread_local std::vector<char> buffer;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            const char* literal = std::strchr(p, '%');
            const std::size_t length =
                literal ? static_cast<std::size_t>(literal - p) : std::strlen(p);
            out.append(p, length);
            // The loop's ++p takes the last step, onto the percent sign or the null.
            p += length - 1;
            continue;
        }
        const char* start = p++;
        const Conversion c = ReadConversion(p);
        switch (c.type) {
            case '%':
                out += '%';
                break;
            case 'e':
            case 'E':
            case 'f':
            case 'F':
            case 'g':
            case 'G':
                Append(out, c, FormatDouble(c, va_arg(args, double), buffer), true);
                break;
            case 'd':
            case 'i':
                Append(out, c, FormatInt(c, va_arg(args, int), buffer), true);
                break;
            case 's': {
                const char* text = va_arg(args, const char*);
                const std::size_t length = std::strlen(text);
                // "%.3s" of "steel" shows "ste"; the cut counts bytes.
                const std::size_t shown =
                    c.precision < 0
                        ? length
                        : std::min(length, static_cast<std::size_t>(c.precision));
                Append(out, c, std::string_view(text, shown), false);
                break;
            }
            case '\0':
                // The format ended inside a conversion: its text is kept, and returning here stops
                // ++p from passing the null.
                out.append(start);
                return out;
            default:
                // No argument is taken. "%ld" stops at l, so "%l" is copied here and the d follows
                // as literal text.
                out.append(start, p + 1);
                break;
        }
    }
    return out;
}

std::string Sprintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatPrintf(format, args);
    va_end(args);
    return text;
}

std::string ConversionsOf(const char* format) {
    std::string kinds;
    for (const char* p = std::strchr(format, '%'); p != nullptr;
         p = std::strchr(p, '%')) {
        ++p;
        const Conversion c = ReadConversion(p);
        if (c.type == '\0') {
            break;
        }
        if (c.type != '%') {
            kinds += c.type;
        }
        // Steps past the type, so the second sign of "%%" does not start another conversion.
        ++p;
    }
    return kinds;
}
