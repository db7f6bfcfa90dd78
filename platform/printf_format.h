#pragma once

#include <cstdarg>
#include <string>

// printf, the same in every locale (the C locale's point and digits), for the
// conversions the program uses: %e %f %g (and %E %G) of a double, %d and %i of an
// int, %s and %%. Flags '-', '+', ' ' and '0', a width and a precision are honoured;
// '*', '#' and length modifiers are not, and any other conversion is copied as text.
std::string FormatPrintf(const char* format, va_list args);
