/*
 * Measures the contrast between colours and shifts a colour until it stands out from its
 * backgrounds. FocusRingColour passes palette colours to StandingOut, which tests each step with
 * ContrastRatio, itself built on RelativeLuminance.
 */
#include "colour/contrast.h"

#include <algorithm>
#include <cmath>

double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92
                                  : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    const double la = RelativeLuminance(a) + 0.05;
    const double lb = RelativeLuminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

QColor StandingOut(QColor colour, std::initializer_list<QColor> backgrounds,
                   double ratio) {
    if (backgrounds.size() == 0) {
        return colour;
    }
    // The first background alone sets the direction, so callers should list backgrounds of similar
    // lightness. Twenty steps bound the loop when the ratio is out of reach.
    const bool light = RelativeLuminance(*backgrounds.begin()) > 0.5;
    for (int step = 0; step < 20; ++step) {
        const bool clear = std::all_of(
            backgrounds.begin(), backgrounds.end(),
            [&](const QColor& b) { return ContrastRatio(colour, b) >= ratio; });
        if (clear) {
            break;
        }
        colour = light ? colour.darker(115) : colour.lighter(115);
    }
    return colour;
}

QColor FocusRingColour(const QPalette& palette) {
    return StandingOut(palette.color(QPalette::Highlight),
                       {palette.color(QPalette::Window), palette.color(QPalette::Base),
                        palette.color(QPalette::Button)},
                       kFocusRingContrast);
}
