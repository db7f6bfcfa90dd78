#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/text/printf_format.h"

// What the entry point checks and arranges before the toolkit starts.

// Says a line of the program's on standard error, "quenlix: ...", the format in the
// user's language (context "CommandLine").
void Say(const std::string& program, const char* format, ...) PRINTF_LIKE(2, 3);

// Qt takes any QT_SCALE_FACTOR it can read, and then opens no usable window for 0, a
// negative, nan or a huge one; below 1 (Qt 6.4) it draws the controls at full size in
// a window scaled down, which cuts their texts. Those are refused before it starts.
inline constexpr double kSmallestScale = 1;
inline constexpr double kLargestScale = 16;
bool ScaleFactorIsUsable();

// A Qt option that takes a value (-style, -platform, ...) given last, with none: Qt
// would ignore it or pass it on, depending on whether a display opens, so the entry
// point refuses it before the toolkit starts, with exit code 2 either way.
std::optional<std::string_view> OptionWithoutItsValue(
    std::span<const std::string_view> args);

// With no session bus set, libdbus would start one by running dbus-launch from PATH.
// When there is none at the standard place either, D-Bus is switched off instead, so
// the program runs no other program. A bus that exists is used as always.
void KeepDBusFromStartingABus();

// While the toolkit starts, what it says is kept back. A platform that cannot be
// opened ends the program with exit code 1 and one line saying why (a second one
// lists the platforms there are, where one could not be loaded), instead of Qt's
// abort; an unknown argument among Qt's own ends it with exit code 2.
void CatchStartupFailures(std::string programName,
                          std::span<const std::string_view> args);
// Once the toolkit has started: a platform with no screen, or a screen of no size,
// ends the program in the same way. Otherwise what was kept back is said after all,
// once the first window is on the screen.
void FinishStartup();

// A platform that makes no window for the program's, or leaves it unshown for
// seconds (a Vulkan-only display, say), ends the program with exit code 1 and one
// line too; offscreen and minimal, chosen for runs with nothing to look at, are left
// to their own rules, and so is a window started minimised.
inline constexpr int kWindowWatchMs = 50;
inline constexpr int kLongestWaitForAWindowMs = 5000;
void WatchTheFirstWindow();
