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

// The keyboard focus ring's colour: the highlight standing out at 4.5:1 from every
// background a control shows.
QColor FocusRingColour(const QPalette& palette);
