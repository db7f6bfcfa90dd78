#pragma once

#include <QImage>

// The image an XPM array describes, exactly as Qt reads it. An image in the plain
// form icons are drawn in (one character a pixel, each colour #RRGGBB or None) is
// read here: Qt's reader looks up every pixel and every colour by name, ten times the
// work at start. Any other form is Qt's to read.
QImage XpmImage(const char* const* xpm);
