#include "res/icons.h"

#include <array>

#include "res/resource.h"

namespace {
// Edited as text: 16-colour XPM, dark-blue field, yellow lettering.
#include "icons/quenlix-16.xpm"
#include "icons/quenlix-32.xpm"

constexpr std::array<const char* const*, 2> kAppIcon{kIcon32, kIcon16};
}  // namespace

std::span<const char* const* const> IconImages(int resourceId) {
    if (resourceId == IDR_APP_ICON) {
        return kAppIcon;
    }
    return {};
}
