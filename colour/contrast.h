#pragma once

#include <QColor>
#include <QPalette>
#include <initializer_list>

// Contrast as WCAG 2 defines it, for colours that must stand out from a palette's
// backgrounds in a light theme and a dark one alike.
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

// The colour, darkened over light backgrounds and lightened over dark ones, step by
// step, until it reaches `ratio` against each of them (or can change no more).
QColor StandingOut(QColor colour, std::initializer_list<QColor> backgrounds,
                   double ratio);

// The keyboard focus ring's rule, for every window: the palette's highlight, made
// dark (or light) enough to stand out at kFocusRingContrast or more from every
// colour a ring borders: the window's background, a text box's base and a button's
// face. WCAG 2 asks 3:1 of a focus indicator; the ring was drawn at 4.5:1 from the
// start, and keeps it.
inline constexpr double kFocusRingContrast = 4.5;
QColor FocusRingColour(const QPalette& palette);
