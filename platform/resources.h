#pragma once

#include <span>
#include <string_view>

// What the layer needs of the application's resources. The application registers
// its table once, before any dialog is built; until then every lookup finds nothing.
struct ResourceTable {
    // The string with that ID; empty for an unknown ID.
    std::string_view (*loadString)(int id);
    // The XPM images of an icon, largest first; empty for an unknown ID.
    std::span<const char* const* const> (*iconImages)(int id);
};

void SetResourceTable(const ResourceTable& table);
const ResourceTable& GetResourceTable();
