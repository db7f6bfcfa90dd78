#pragma once

#include "calc/number_text.h"

// How the value boxes read a number in the session's language: a German "2,5" is 2.5,
// an English one 2, as the calculator always read it.
DecimalSeparator ValueBoxSeparator();
