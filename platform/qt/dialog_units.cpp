/*
 * Turns dialog units into pixels and finds base units large enough for a dialog's contents.
 * FittingBaseUnits starts from the first widget's font and lets each control push the two bases
 * up, so neither ever shrinks.
 */
#include "platform/qt/dialog_units.h"

#include <QFontMetrics>
#include <QWidget>

#include "platform/qt/control_kinds.h"

namespace {

// Rounds to the nearest whole, halves away from zero, for a positive denominator: 6 * 7 / 4 is
// 10.5 and gives 11, and -6 gives -11.
int MulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

// The smallest base at or above `base` at which `units` of 1/`divisor` hold `pixels`.
int WidenedBase(int base, int units, int divisor, int pixels) {
    if (units <= 0) {
        return base;
    }
    // With 50 units, divisor 4 and 100 pixels needed, base 7 holds 88 and base 8 holds 100, so 8
    // is returned.
    while (MulDiv(units, base, divisor) < pixels) {
        ++base;
    }
    return base;
}

}  // namespace

QRect DialogBaseUnits::toPixels(int left, int top, int cx, int cy) const {
    return {MulDiv(left, x, 4), MulDiv(top, y, 8), MulDiv(cx, x, 4), MulDiv(cy, y, 8)};
}

DialogBaseUnits FontBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing by 26 gives twice the average, which the halving rounds: 390 pixels give 15, then
    // 8.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

DialogBaseUnits FittingBaseUnits(std::span<const DialogControl> controls,
                                 std::span<QWidget* const> widgets) {
    DialogBaseUnits units =
        widgets.empty() ? DialogBaseUnits{1, 1} : FontBaseUnits(widgets.front()->font());
    for (std::size_t i = 0; i < controls.size() && i < widgets.size(); ++i) {
        const QSize need = ContentNeed(controls[i], *widgets[i]);
        units.x = WidenedBase(units.x, controls[i].cx, 4, need.width());
        units.y = WidenedBase(units.y, controls[i].cy, 8, need.height());
    }
    return units;
}
