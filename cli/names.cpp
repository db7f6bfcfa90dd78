#include "cli/names.h"

#include <array>

#include "calc/materials.h"

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || (!a.empty() && Lower(a[0]) != Lower(b[0]))) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The names as a list writes them first, as a table mostly does; then in any case.
std::optional<int> IndexOf(std::string_view name,
                           std::span<const std::string_view> names) {
    for (const bool exactly : {true, false}) {
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (exactly ? name == names[index] : SameIgnoringCase(name, names[index])) {
                return static_cast<int>(index);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> FindMaterial(std::string_view name) {
    // The list's names with their lengths, once: a table may name a million.
    static const auto names = [] {
        std::array<std::string_view, MATERIAL_OTHER + 1> views;
        for (int index = 0; index <= MATERIAL_OTHER; ++index) {
            views[static_cast<std::size_t>(index)] = MaterialName(index);
        }
        return views;
    }();
    return IndexOf(name, names);
}

std::optional<int> FindUnit(const std::array<const char*, 2>& units,
                            std::string_view name) {
    return IndexOf(name, std::array<std::string_view, 2>{units[0], units[1]});
}

std::optional<int> FindName(std::span<const std::string_view> names,
                            std::string_view name) {
    return IndexOf(name, names);
}
