/*
 * Holds the constant table of companion windows that the calculator and the help loop over. The
 * span handed out views this static array, so it stays valid for the whole run.
 */
#include "ui/companion_windows.h"

#include <array>

#include "calc/text/translatable.h"
#include "response/response_link.h"
#include "waves/waves_link.h"

namespace {

// A row's position is the index its command numbers are built from; the last field marks the
// window that edits the member's entries.
const std::array kCompanionWindows{
    CompanionWindow{QT_TRANSLATE_NOOP("Strings", "&Frequency Response..."), "Ctrl+R",
                    &MakeResponseWindow, &ResponseHelp, false},
    CompanionWindow{QT_TRANSLATE_NOOP("Strings", "&Waves..."), "Ctrl+B", &MakeWavesWindow,
                    &WavesHelp, true},
};

}  // namespace

std::span<const CompanionWindow> CompanionWindows() {
    return kCompanionWindows;
}
