#pragma once

#include <string_view>

// The string table; empty for an unknown ID.
std::string_view LoadResourceString(int id);
