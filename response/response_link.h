#pragma once

#include "companion/companion.h"

// The frequency response window as the calculator's table of companions sees it.
// The window itself is plain Qt (response_window.h); it changes nothing in the
// calculator.
std::unique_ptr<Companion> MakeResponseWindow(QWidget* owner, Calculator& calculator);
// The help's section on the frequency response, in the user's language.
std::string ResponseHelp();
