/*
 * Works out how many pixels a dialog unit takes, so that a template's controls show their texts
 * whole in the font at hand. FontBaseUnits gives the starting base from the font's letters,
 * ContentNeed measures each widget, and FittingBaseUnits widens the base until the most demanding
 * control fits. All controls share the one base, so the layout grows in proportion instead of
 * control by control. toPixels then converts positions and sizes.
 */
#include "platform/dialog_units.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "platform/multiline_edit.h"

namespace {

// Rounds to the nearest whole number, halves away from zero, for a positive denominator: 7 * 6 / 4
// = 10.5 gives 11, and -7 gives -11. The product is taken in long long so that it cannot overflow
// int.
int MulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

QSize TextBlockSize(const QFontMetrics& metrics, const QStringList& lines) {
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    return {width, static_cast<int>(lines.size()) * metrics.lineSpacing()};
}

// Measures the entries present now, so the list has to be filled before the window is fitted. The
// first row's height stands for every row, and an empty list needs no row height.
QSize ListBoxNeed(const QListWidget& list) {
    const QFontMetrics metrics(list.font());
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) {
        entries << list.item(i)->text();
    }
    const int frame = 2 * list.frameWidth();
    const int itemMargin =
        2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const int rowHeight = list.count() > 0 ? list.sizeHintForRow(0) : 0;
    return {TextBlockSize(metrics, entries).width() + frame + itemMargin,
            rowHeight * list.count() + frame};
}

QSize MultiLineNeed(const MultiLineEdit& box, std::string_view sizingText) {
    const QFontMetrics metrics(box.font());
    // Lines are split at "\r\n" alone. An empty sizing text still gives one empty line, so the box
    // keeps the height of one.
    const QStringList lines = QString::fromUtf8(sizingText).split(QStringLiteral("\r\n"));
    const int margins =
        2 * (box.frameWidth() + static_cast<int>(box.document()->documentMargin()));
    const QSize text = TextBlockSize(metrics, lines);
    return {text.width() + margins, text.height() + margins};
}

QSize ButtonNeed(const QPushButton& button) {
    const QFontMetrics metrics(button.font());
    const QStyle& style = *button.style();
    const int margins = 2 * (style.pixelMetric(QStyle::PM_ButtonMargin) +
                             style.pixelMetric(QStyle::PM_DefaultFrameWidth));
    // The text is measured with any mnemonic "&" in it, which errs on the wide side.
    return {metrics.horizontalAdvance(button.text()) + margins,
            metrics.height() + margins};
}

QSize LineEditNeed(const QLineEdit& edit) {
    const QFontMetrics metrics(edit.font());
    const int frame =
        edit.hasFrame() ? 2 * edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    // A width of 0 makes no demand: a line edit scrolls sideways, so its height alone counts.
    return {0, metrics.height() + frame + 2};
}

// The pixel size a control needs to show its texts whole.
QSize ContentNeed(const DialogControl& control, const QWidget& widget) {
    if (auto* label = qobject_cast<const QLabel*>(&widget)) {
        return QFontMetrics(label->font()).size(0, label->text());
    }
    if (auto* button = qobject_cast<const QPushButton*>(&widget)) {
        return ButtonNeed(*button);
    }
    if (auto* list = qobject_cast<const QListWidget*>(&widget)) {
        return ListBoxNeed(*list);
    }
    if (auto* box = qobject_cast<const MultiLineEdit*>(&widget)) {
        return MultiLineNeed(*box, control.sizingText);
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return LineEditNeed(*edit);
    }
    // A default QSize is -1 by -1, which widens nothing.
    return {};
}

// The smallest base at or above `base` at which `units` of 1/`divisor` hold `pixels`.
int WidenedBase(int base, int units, int divisor, int pixels) {
    // A control of no size would hold 0 pixels at any base, and the loop below would not end.
    if (units <= 0) {
        return base;
    }
    // With base 6, 50 units, divisor 4 and 80 pixels needed: 6 gives 75, too few; 7 gives 88, so 7
    // is returned.
    while (MulDiv(units, base, divisor) < pixels) {
        ++base;
    }
    return base;
}

}  // namespace

QRect DialogBaseUnits::toPixels(int left, int top, int cx, int cy) const {
    // A horizontal unit is a quarter of x and a vertical one an eighth of y. With x = 7, a left of
    // 14 units is 24.5 pixels, rounded to 25.
    return {MulDiv(left, x, 4), MulDiv(top, y, 8), MulDiv(cx, x, 4), MulDiv(cy, y, 8)};
}

DialogBaseUnits FontBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average width of the 52 letters, rounded: letters / 26 is twice the average, so 364
    // pixels give (14 + 1) / 2 = 7 and 390 give (15 + 1) / 2 = 8.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

DialogBaseUnits FittingBaseUnits(std::span<const DialogControl> controls,
                                 std::span<QWidget* const> widgets) {
    DialogBaseUnits units =
        widgets.empty() ? DialogBaseUnits{1, 1} : FontBaseUnits(widgets.front()->font());
    // Entry i must describe widget i. The bases only grow, so a control that fitted earlier in the
    // loop still fits at the end.
    for (std::size_t i = 0; i < controls.size() && i < widgets.size(); ++i) {
        const QSize need = ContentNeed(controls[i], *widgets[i]);
        units.x = WidenedBase(units.x, controls[i].cx, 4, need.width());
        units.y = WidenedBase(units.y, controls[i].cy, 8, need.height());
    }
    return units;
}
