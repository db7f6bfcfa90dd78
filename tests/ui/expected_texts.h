/*
 * Gives the UI tests exact result strings to compare with, padding and carriage returns included,
 * so a changed space or line ending fails a comparison as a changed digit does.
 */
#pragma once

// Result texts the tests expect, each written out once.
inline constexpr const char* kBlank = " ";
inline constexpr const char* kAluminumSpeed =
    "   1.965e+05 in/sec \r\n   1.637e+04 ft/sec \r\n\r\n        4990 m/sec ";
inline constexpr const char* kSteelSpeed =
    "   2.016e+05 in/sec \r\n    1.68e+04 ft/sec \r\n\r\n        5120 m/sec ";
inline constexpr const char* kAluminumOneSquareInch =
    "Center Excitation \r\n\r\n       101.8 lbf sec/in \r\n   1.783e+04 N sec/m \r\n\r\n"
    "Edge Excitation \r\n\r\n        50.9 lbf sec/in \r\n        8914 N sec/m ";
