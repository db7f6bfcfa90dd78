#pragma once

// The texts of the result boxes, lines ended with "\r\n" as a multi-line box wants.
inline constexpr const char* kSpeedFormat =
    " %11.4g in/sec \r\n %11.4g ft/sec \r\n\r\n %11.4g m/sec ";
inline constexpr const char* kImpedanceFormat =
    "Center Excitation \r\n\r\n %11.4g lbf sec/in \r\n %11.4g N sec/m \r\n\r\n"
    "Edge Excitation \r\n\r\n %11.4g lbf sec/in \r\n %11.4g N sec/m ";
