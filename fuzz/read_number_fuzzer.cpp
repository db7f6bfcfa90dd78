// Reading a number from any text, compared bit for bit with the reference model's
// reader, which scans the text by another road.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/number_text.h"
#include "tests/soak/reference_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = ReadDecimalPrefix(text);
    const double expected = ModelAtof(text);
    if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected)) {
        std::fprintf(stderr, "read %.17g, the reference reads %.17g\n", value, expected);
        std::abort();
    }
    return 0;
}
