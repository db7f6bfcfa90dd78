#pragma once

#include <string>
#include <string_view>

// A text as a message quotes it: in single quotes, whole up to 80 characters, and
// beyond that shortened with "...", never inside a UTF-8 character.
std::string Quoted(std::string_view text);
