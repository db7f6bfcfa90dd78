/*
 * Looks up names from a command line or a table in the calculator's lists. The public functions
 * differ in the list they search and in what they make of the index; the search itself is shared,
 * and a name not found gives none.
 */
#include "cli/names.h"

#include <array>

namespace {

// Changes A to Z alone and ignores the locale, so other bytes, such as those of UTF-8 letters,
// must match exactly.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Lengths and first letters settle most mismatches before the loop.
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
std::optional<std::size_t> IndexOf(std::string_view name,
                                   std::span<const std::string_view> names) {
    // The exact pass covers the whole list before case is ignored, so an exact entry wins even
    // over an earlier one that differs in case only.
    for (const bool exactly : {true, false}) {
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (exactly ? name == names[index] : SameIgnoringCase(name, names[index])) {
                return index;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<MaterialId> FindMaterial(std::string_view name) {
    // The list's names with their lengths, once: a table may name a million.
    static const auto names = [] {
        std::array<std::string_view, kMaterialList.size()> views;
        for (std::size_t index = 0; index < views.size(); ++index) {
            views[index] = MaterialName(kMaterialList[index]);
        }
        return views;
    }();
    // The views stand in the order of kMaterialList, so the index found serves for both.
    const auto index = IndexOf(name, names);
    return index ? std::optional(kMaterialList[*index]) : std::nullopt;
}

std::optional<std::size_t> FindEntry(const std::array<const char*, 2>& entries,
                                     std::string_view name) {
    // The temporary array lasts until the call returns, which is enough as only an index comes
    // back.
    return IndexOf(name, std::array<std::string_view, 2>{entries[0], entries[1]});
}

std::optional<UnitSystem> FindUnit(const std::array<const char*, 2>& units,
                                   std::string_view name) {
    const auto index = FindEntry(units, name);
    // Each list holds the unit systems in their order.
    return index ? std::optional(static_cast<UnitSystem>(*index)) : std::nullopt;
}

std::optional<int> FindName(std::span<const std::string_view> names,
                            std::string_view name) {
    const auto index = IndexOf(name, names);
    return index ? std::optional(static_cast<int>(*index)) : std::nullopt;
}
