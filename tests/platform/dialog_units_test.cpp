#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <array>

#include "platform/qt/control_kinds.h"
#include "platform/qt/dialog_units.h"
#include "tests/case_name.h"

namespace {

struct UnitsCase {
    const char* name;
    DialogBaseUnits base;
    int x, y, cx, cy;
    QRect pixels;
};

void PrintTo(const UnitsCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogUnitsToPixels : public ::testing::TestWithParam<UnitsCase> {};

// A unit is base/4 wide and base/8 high; halves round away from zero, as MulDiv does.
TEST_P(DialogUnitsToPixels, RoundLikeMulDiv) {
    const UnitsCase& c = GetParam();
    EXPECT_EQ(c.base.toPixels(c.x, c.y, c.cx, c.cy), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogUnitsToPixels,
    ::testing::Values(
        UnitsCase{"Exact", {8, 16}, 4, 8, 40, 16, QRect(8, 16, 80, 32)},
        UnitsCase{"HalfRoundsUp", {6, 12}, 1, 1, 3, 3, QRect(2, 2, 5, 5)},
        UnitsCase{"BelowHalfRoundsDown", {5, 11}, 1, 1, 1, 1, QRect(1, 1, 1, 1)},
        UnitsCase{"NegativeHalfRoundsAwayFromZero",
                  {6, 12},
                  -1,
                  -1,
                  -3,
                  -3,
                  QRect(-2, -2, -5, -5)},
        UnitsCase{"Zero", {7, 15}, 0, 0, 0, 0, QRect(0, 0, 0, 0)},
        UnitsCase{"Large", {7, 15}, 320, 200, 320, 200, QRect(560, 375, 560, 375)}),
    CaseName());

// Over a range of sizes, so that the average letter is an odd number of pixels at
// some, where rounding its half and cutting it differ.
TEST(FontBaseUnits, AreHalfTheRoundedAverageLetterAndTheFontHeight) {
    int odd = 0;
    for (int pixels = 6; pixels <= 48; ++pixels) {
        QFont font = QApplication::font();
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        const int letters = metrics.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        const int average = letters / 26;
        odd += average % 2;
        const DialogBaseUnits units = FontBaseUnits(font);
        EXPECT_EQ(units.x, average % 2 ? average / 2 + 1 : average / 2)
            << pixels << " px";
        EXPECT_EQ(units.y, metrics.height()) << pixels << " px";
    }
    EXPECT_GT(odd, 0);
}

// A label too narrow for its text widens the base to the least value at which the
// text fits; one that fits keeps the font's base.
TEST(FittingBaseUnits, WidenToTheLeastBaseThatFits) {
    QWidget parent;
    const std::array controls{
        DialogControl{-1, ControlKind::Static, 0, 0, 20, 8,
                      "A label that is far too long for its box", 0},
        DialogControl{-1, ControlKind::Static, 0, 10, 40, 8, "ok", 0},
    };
    QWidget* wide = CreateControl(controls[0], &parent, {}, {});
    QWidget* fits = CreateControl(controls[1], &parent, {}, {});
    const DialogBaseUnits font = FontBaseUnits(wide->font());
    const int need = QFontMetrics(wide->font()).size(0, controls[0].text.data()).width();

    const std::array fitting{controls[1], controls[1]};
    QWidget* const onlyFits[] = {fits, fits};
    EXPECT_EQ(FittingBaseUnits(fitting, onlyFits).x, font.x);

    QWidget* const both[] = {wide, fits};
    const DialogBaseUnits widened = FittingBaseUnits(controls, both);
    ASSERT_GT(widened.x, font.x);
    EXPECT_GE(widened.toPixels(0, 0, 20, 8).width(), need);
    EXPECT_LT((DialogBaseUnits{widened.x - 1, widened.y}).toPixels(0, 0, 20, 8).width(),
              need);
    EXPECT_EQ(widened.y, font.y);
}

}  // namespace
