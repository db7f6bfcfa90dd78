#pragma once

// Aluminum: from an area of 1.0002 to 1.0003 in^2 only the impedance box's last line
// changes, 8915 to 8916 N sec/m at the edge.
inline constexpr const char* kImpedanceAt10002 =
    "Center Excitation \n\n       101.8 lbf sec/in \n   1.783e+04 N sec/m \n\n"
    "Edge Excitation \n\n       50.91 lbf sec/in \n        8915 N sec/m ";
inline constexpr const char* kImpedanceAt10003 =
    "Center Excitation \n\n       101.8 lbf sec/in \n   1.783e+04 N sec/m \n\n"
    "Edge Excitation \n\n       50.91 lbf sec/in \n        8916 N sec/m ";
// The speed box, the same for both areas, as Copy All Results writes it.
inline constexpr const char* kSpeedAsCopied =
    "   1.965e+05 in/sec \n   1.637e+04 ft/sec \n\n        4990 m/sec ";
