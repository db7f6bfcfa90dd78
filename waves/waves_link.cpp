/*
 * Builds the waves window for its owner and hands it over as a Companion.
 */
#include "waves/waves_link.h"

#include "waves/waves_window.h"
#include "widgets/companion_link.h"

std::unique_ptr<Companion> MakeWavesWindow(QWidget* owner, Calculator& calculator) {
    return std::make_unique<CompanionLink<WavesWindow>>(
        new WavesWindow(owner, calculator));
}
