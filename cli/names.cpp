#include "cli/names.h"

#include "calc/materials.h"

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<int> FindMaterial(std::string_view name) {
    for (int index = 0; index <= MATERIAL_OTHER; ++index) {
        if (SameIgnoringCase(name, MaterialName(index))) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<int> FindUnit(const std::array<const char*, 2>& units,
                            std::string_view name) {
    for (std::size_t index = 0; index < units.size(); ++index) {
        if (SameIgnoringCase(name, units[index])) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}
