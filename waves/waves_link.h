#pragma once

#include "companion/companion.h"

// The waves window as the calculator's table of companions sees it. The window
// itself is plain Qt (waves_window.h); it puts its section's area into `calculator`
// when asked to.
std::unique_ptr<Companion> MakeWavesWindow(QWidget* owner, Calculator& calculator);
// The help's section on the waves window, in the user's language.
std::string WavesHelp();
