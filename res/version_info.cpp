/*
 * Turns the build's version macros into constants and a table of key and value pairs. The header's
 * extern declarations let other files use the constexpr views, which are set at compile time and
 * so are ready for initializers elsewhere, such as the About box's.
 */
#include "res/version_info.h"

#include <array>

#include "res/version.h"

constexpr std::string_view kVersion = QUENLIX_VERSION;
constexpr std::string_view kRightsNotice = QUENLIX_RIGHTS_NOTICE;
constexpr std::string_view kAboutVersionLine = "Quenlix Version " QUENLIX_VERSION_SHORT;
constexpr std::string_view kDesktopId = QUENLIX_APP_ID;

namespace {

constexpr std::array kStrings{
    VersionString{"CompanyName", ""},
    VersionString{"FileDescription", "Quenlix MFC Application"},
    VersionString{"FileVersion", QUENLIX_FILE_VERSION},
    VersionString{"InternalName", "Quenlix"},
    VersionString{"LegalCopyright", kRightsNotice},
    VersionString{"LegalTrademarks", ""},
    VersionString{"OriginalFilename", "Quenlix.EXE"},
    VersionString{"ProductName", "Quenlix Application"},
    VersionString{"ProductVersion", QUENLIX_FILE_VERSION},
};

}  // namespace

std::span<const VersionString> VersionStrings() {
    return kStrings;
}

// Compares keys exactly, case included: "ProductVersion" is found, "productversion" is not.
std::string_view VersionValue(std::string_view key) {
    for (const VersionString& entry : kStrings) {
        if (entry.key == key) {
            return entry.value;
        }
    }
    return {};
}
