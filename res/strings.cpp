/*
 * Finds a text by its ID and returns the English source, short ones from here and the help from
 * help_text.cpp. The views point at string literals and stay valid for the whole run. Translation
 * is a later step and must ask in the context "Strings".
 */
#include "res/strings.h"

#include "platform/translation.h"
#include "res/help_text.h"
#include "res/resource.h"

// A new ID needs a case here; without one it falls to the empty default.
std::string_view LoadResourceString(int id) {
    switch (id) {
        case IDS_ABOUT_MENU:
            return QT_TRANSLATE_NOOP("Strings", "&About Quenlix...");
        case IDS_COPY_RESULTS:
            return QT_TRANSLATE_NOOP("Strings", "Copy &All Results");
        case IDS_HELP_TEXT:
            return kHelpText;
        case IDS_HELP_FACTORS:
            return kHelpFactors;
        case IDS_HELP_SHOWN_VALUES:
            return kHelpShownValues;
        case IDS_HELP_MATERIAL_LINE:
            return kHelpMaterialLine;
        case IDS_HELP_CHAINS:
            return kHelpChains;
        case IDS_HELP_EXAMPLE:
            return kHelpExample;
        case IDS_HELP_EXAMPLE_US:
            return kHelpExampleUs;
        case IDS_HELP_EXAMPLE_SI:
            return kHelpExampleSi;
        case IDS_HELP_KEYS:
            return kHelpKeys;
        default:
            return {};
    }
}
