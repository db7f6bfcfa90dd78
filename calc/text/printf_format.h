#pragma once

#include <cstdarg>
#include <string>

#if defined(__GNUC__)
#define PRINTF_LIKE(formatIndex, firstArg) \
    __attribute__((format(printf, formatIndex, firstArg)))
#else
#define PRINTF_LIKE(formatIndex, firstArg)
#endif

// printf, the same in every locale (the C locale's point and digits), for the
// conversions the program uses: %e %f %g (and %E %G) of a double, %d and %i of an
// int, %s and %%. Flags '-', '+', ' ' and '0', a width and a precision are honoured;
// '*', '#' and length modifiers are not, and any other conversion is copied as text.
std::string FormatPrintf(const char* format, va_list args);
std::string Sprintf(const char* format, ...) PRINTF_LIKE(1, 2);
// The conversions a format takes, in order, as FormatPrintf reads it: "%11.4g %s%%"
// gives "gs".
std::string ConversionsOf(const char* format);
