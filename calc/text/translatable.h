#pragma once

// Marks a text as one a translation may replace, for Qt Linguist's lupdate, which
// reads the mark from the source. It changes nothing here: the text is translated
// where it enters a window. Written as Qt writes it, so both may stand together.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
