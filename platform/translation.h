#pragma once

#include <string>
#include <string_view>

#include "calc/text/translatable.h"  // QT_TRANSLATE_NOOP, for the data that is translated

// The program's texts in the user's language, chosen once, at start: the first of the
// languages the environment asks for (LANGUAGE, a list in order of preference, then
// LC_ALL, LC_MESSAGES and LANG, as Qt's QLocale::uiLanguages reads them) that the
// program speaks, English included. A text without a translation, and every text in a
// language without one, stays as written, in English. Numbers and their formats are
// never translated; the value boxes of a language that writes a decimal comma read a
// comma as well as a point.
//
// The texts are translated where they enter the program: templates in the context
// "Dialogs", the string table in "Strings", the window menu in "WindowMenu".

// Loads the program's translation and Qt's own for the user's languages.
void LoadTranslations();
// From now on Qt's own texts (its menus and buttons) follow the language as well.
void TranslateTheToolkit();
// The language chosen writes a decimal comma (German does); Qt's default locale is
// that language from now on.
bool LanguageWritesDecimalComma();

std::string Translated(const char* context, std::string_view source);
// A printf format: its translation only where that takes the same conversions, in
// the same order, so that a translation can never make the formatting go wrong.
std::string TranslatedFormat(const char* context, const char* source);
