#pragma once

#include <string_view>

// What F1 shows: what the calculator computes, how it reads numbers, how it ends.
// Lines end with "\r\n", as a multi-line box wants.
extern const std::string_view kHelpText;
