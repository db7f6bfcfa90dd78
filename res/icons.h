#pragma once

#include <span>

// The XPM images of an icon resource, largest first; empty for an unknown ID.
std::span<const char* const* const> IconImages(int resourceId);
