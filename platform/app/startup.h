#pragma once

#include <span>
#include <string>
#include <string_view>

// What the entry point checks and arranges before the toolkit starts.

// Qt takes any QT_SCALE_FACTOR it can read, and then opens no usable window for 0, a
// negative, nan or a huge one; those are refused before it starts.
inline constexpr double kLargestScale = 16;
bool ScaleFactorIsUsable();

// With no session bus set, libdbus would start one by running dbus-launch from PATH.
// When there is none at the standard place either, D-Bus is switched off instead, so
// the program runs no other program. A bus that exists is used as always.
void KeepDBusFromStartingABus();

// While the toolkit starts, a platform that cannot be opened ends the program with
// exit code 1 and a line or two saying why, instead of Qt's abort.
void CatchStartupFailures(std::string programName,
                          std::span<const std::string_view> args);
void StopCatchingStartupFailures();
