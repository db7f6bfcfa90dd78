/*
 * Fills a list with the whole scales and preselects the one nearest the screen's pixel ratio.
 */
#include "widgets/png_scale_box.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLargest = 3;

}  // namespace

PngScaleBox::PngScaleBox(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("pngScale"));
    for (int scale = 1; scale <= kLargest; ++scale) {
        addItem(QStringLiteral("%1×").arg(scale));
    }
    const int screen = static_cast<int>(std::lround(devicePixelRatioF()));
    // A ratio of 1.5 rounds to 2, index 1; a ratio of 4 is held to 3, index 2.
    setCurrentIndex(std::clamp(screen, 1, kLargest) - 1);
}
