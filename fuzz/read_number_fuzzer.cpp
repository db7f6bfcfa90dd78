// Reading a number from any text: never a crash, never a NaN, and the same answer
// for the text followed by anything that cannot continue a number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = ReadDecimalPrefix(text);
    if (std::isnan(value)) {
        std::abort();
    }
    if (ReadDecimalPrefix(text + "x") != value) {
        std::abort();
    }
    return 0;
}
