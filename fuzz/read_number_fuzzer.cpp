// Reading a number from any text, compared bit for bit with the reference model's
// reader, which scans the text by another road; and the reading of a language that
// writes a decimal comma, compared with the reference's reading of the same text with
// each comma made a point.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/number_text.h"
#include "tests/soak/reference_model.h"

namespace {

void ExpectSame(double value, double expected, const char* reading) {
    if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected)) {
        std::fprintf(stderr, "%s read %.17g, the reference reads %.17g\n", reading, value,
                     expected);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ExpectSame(ReadDecimalPrefix(text), ModelAtof(text), "the point");
    std::string withPoints = text;
    for (char& c : withPoints) {
        c = c == ',' ? '.' : c;
    }
    ExpectSame(ReadDecimalPrefix(text, DecimalSeparator::PointOrComma),
               ModelAtof(withPoints), "the comma");
    return 0;
}
