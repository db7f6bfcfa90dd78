#pragma once

#include <string>
#include <string_view>

// A text as a message quotes it: in single quotes, every control character written as
// an escape (\n, \t, \r, \0, \x1b..., a C1 control such as U+009B as \u009b), every
// byte that is not part of well-formed UTF-8 as \x9b, and a backslash as \\, so that a
// message stays one line and sends a terminal nothing but text; whole up to 80
// characters, and beyond that shortened with "...", never inside an escape or a UTF-8
// character.
std::string Quoted(std::string_view text);
