#pragma once

#include <string_view>

// Puts a text on the clipboard, for pasting elsewhere.
void SetClipboardText(std::string_view text);
