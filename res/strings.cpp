#include "res/strings.h"

#include "res/resource.h"

std::string_view LoadResourceString(int id) {
    switch (id) {
        case IDS_ABOUT_MENU:
            return "&About Quenlix...";
        case IDS_COPY_RESULTS:
            return "Copy &All Results";
        default:
            return {};
    }
}
