#pragma once

#include <span>
#include <string_view>

// The program's identity, in one place. The version comes from the build.
struct VersionString {
    std::string_view key;
    std::string_view value;
};

extern const std::string_view kVersion;  // 1.0.0.1
extern const std::string_view kRightsNotice;
extern const std::string_view kAboutVersionLine;  // "Quenlix Version 1.0"
extern const std::string_view kDesktopId;

// The version block's string table (040904B0: U.S. English, code page 1200).
std::span<const VersionString> VersionStrings();
// The value of a key of the string table; empty for an unknown key.
std::string_view VersionValue(std::string_view key);
