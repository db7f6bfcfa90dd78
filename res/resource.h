#pragma once

// Resource and control IDs.
inline constexpr int IDD_ABOUT = 100;
inline constexpr int IDS_ABOUT_MENU = 101;
inline constexpr int IDD_MAIN = 102;
inline constexpr int IDD_HELP = 103;
inline constexpr int IDR_APP_ICON = 128;

inline constexpr int IDC_MATERIAL = 1000;
inline constexpr int IDC_MODULUS = 1001;
inline constexpr int IDC_DENSITY = 1003;
inline constexpr int IDC_MODULUS_UNIT = 1004;
inline constexpr int IDC_AREA = 1005;
inline constexpr int IDC_AREA_UNIT = 1006;
inline constexpr int IDC_SPEED = 1007;
inline constexpr int IDC_DENSITY_UNIT = 1008;
inline constexpr int IDC_IMPEDANCE = 1009;
inline constexpr int IDC_IMPEDANCE_LABEL = 1010;
inline constexpr int IDC_HELP_TEXT = 1011;
inline constexpr int IDC_HELP_ABOUT = 1012;

inline constexpr int IDS_COPY_RESULTS = 104;
inline constexpr int IDS_HELP_TEXT = 105;
inline constexpr int IDS_HELP_MATERIAL_LINE = 106;
inline constexpr int IDS_HELP_KEYS = 107;
inline constexpr int IDS_HELP_FACTORS = 108;
inline constexpr int IDS_HELP_SHOWN_VALUES = 109;
inline constexpr int IDS_HELP_CHAINS = 112;
inline constexpr int IDS_HELP_EXAMPLE = 113;
inline constexpr int IDS_HELP_EXAMPLE_US = 114;
inline constexpr int IDS_HELP_EXAMPLE_SI = 115;

// System command of the window menu's About entry: a multiple of 16 below 0xF000.
inline constexpr int IDM_ABOUT = 0x0010;
// The window menu's entries that open the companion windows: the first, then one
// every 16 in the order of their table (ui/companion_windows.cpp).
inline constexpr int IDM_COMPANION_FIRST = 0x0020;
// The result boxes' command that copies both results.
inline constexpr int IDM_COPY_RESULTS = 32771;
// The keys that open the companion windows from any control: the first, then the
// next numbers in the order of their table.
inline constexpr int IDM_COMPANION_KEY_FIRST = 32772;
