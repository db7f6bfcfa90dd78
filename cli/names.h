#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "calc/materials.h"
#include "calc/units.h"

// The window's list entries, as a command line names them: matched without regard
// to case.

// The material of a name ("steel", "Graphite Epoxy", "Other").
std::optional<MaterialId> FindMaterial(std::string_view name);
// The place of a name in a list of two (a unit list, the ends).
std::optional<std::size_t> FindEntry(const std::array<const char*, 2>& entries,
                                     std::string_view name);
// The unit system of a unit in one of the unit lists.
std::optional<UnitSystem> FindUnit(const std::array<const char*, 2>& units,
                                   std::string_view name);
// The index of a name in a list of names ("bending" among the waves).
std::optional<int> FindName(std::span<const std::string_view> names,
                            std::string_view name);
