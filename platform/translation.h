#pragma once

#include <string>
#include <string_view>

#include "calc/text/translatable.h"  // QT_TRANSLATE_NOOP, for the data that is translated

// The program's texts in the user's language, chosen once, at start, from the
// languages the environment asks for (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG,
// as Qt's QLocale::uiLanguages reads them). A text without a translation, and every
// text in a language without one, stays as written, in English. Numbers, their
// formats and their decimal point are never translated.
//
// The texts are translated where they enter the program: templates in the context
// "Dialogs", the string table in "Strings", the window menu in "WindowMenu".

// Loads the program's translation and Qt's own for the user's languages.
void LoadTranslations();
// From now on Qt's own texts (its menus and buttons) follow the language as well.
void TranslateTheToolkit();

std::string Translated(const char* context, std::string_view source);
// A printf format: its translation only where that takes the same conversions, in
// the same order, so that a translation can never make the formatting go wrong.
std::string TranslatedFormat(const char* context, const char* source);
