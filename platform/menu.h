#pragma once

#include <string>
#include <vector>

// Menu item flags.
inline constexpr unsigned MF_STRING = 0x0000;
inline constexpr unsigned MF_GRAYED = 0x0001;
inline constexpr unsigned MF_SEPARATOR = 0x0800;

struct MenuItem {
    unsigned flags;
    unsigned id;
    std::string text;  // '&' marks the mnemonic
};

// A menu as a list of items; a window's system menu is one.
class CMenu {
public:
    void AppendMenu(unsigned flags, unsigned id = 0, const char* text = "");
    const std::vector<MenuItem>& items() const { return m_items; }

private:
    std::vector<MenuItem> m_items;
};
