#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

// The window's list entries, as a command line names them: matched without regard
// to case.

// The material list's index of a name ("steel", "Graphite Epoxy", "Other").
std::optional<int> FindMaterial(std::string_view name);
// The index of a unit in one of the unit lists.
std::optional<int> FindUnit(const std::array<const char*, 2>& units,
                            std::string_view name);
// The index of a name in a list of names ("bending" among the waves).
std::optional<int> FindName(std::span<const std::string_view> names,
                            std::string_view name);
