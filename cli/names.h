#pragma once

#include <array>
#include <optional>
#include <string_view>

// The window's list entries, as a command line names them: matched without regard
// to case.

// The material list's index of a name ("steel", "Graphite Epoxy", "Other").
std::optional<int> FindMaterial(std::string_view name);
// The index of a unit in one of the unit lists.
std::optional<int> FindUnit(const std::array<const char*, 2>& units,
                            std::string_view name);
