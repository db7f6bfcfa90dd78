#pragma once

#include <span>

#include "companion/companion.h"

// The windows beside the calculator that follow it, in the order of its window menu:
// for each its menu entry, key, factory and help. The calculator loops over them for
// its menu, its commands and keys, the follow on every keystroke and the help.
std::span<const CompanionWindow> CompanionWindows();
