/*
 * Stores menu items in call order, copying text, which must not be null.
 */
#include "platform/menu.h"

void CMenu::AppendMenu(unsigned flags, unsigned id, const char* text) {
    m_items.push_back({flags, id, text});
}
