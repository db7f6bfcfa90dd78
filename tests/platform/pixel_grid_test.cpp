/*
 * Checks three geometry helpers against worked values: the step for a pixel ratio, a rectangle
 * grown onto multiples of a step, and a size with room for scroll bars.
 */
#include <gtest/gtest.h>

#include "platform/qt/pixel_grid.h"
#include "tests/case_name.h"

namespace {

TEST(PixelGrid, IsTheLeastStepThatLandsOnWholeDevicePixels) {
    // Ratio 1.25 gives 4 because 4 * 1.25 = 5 is its first whole product; for 1.1 that comes only
    // at 10, so the result is 1.
    const std::pair<qreal, int> cases[] = {
        {1.0, 1},  {2.0, 1},  {3.0, 1}, {1.5, 2},
        {1.25, 4}, {1.75, 4}, {2.5, 2}, {1.1, 1}};  // no grid of up to 8 fits
    for (const auto& [ratio, step] : cases) {
        EXPECT_EQ(PixelGrid(ratio), step) << ratio;
    }
}

struct GridCase {
    const char* name;
    QRect rect;
    int step;
    QRect onGrid;
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class OnGridTest : public ::testing::TestWithParam<GridCase> {};

// The first and last pixel rows and columns move outwards onto multiples of the step.
TEST_P(OnGridTest, GrowsTheEdgesOntoTheGrid) {
    EXPECT_EQ(OnGrid(GetParam().rect, GetParam().step), GetParam().onGrid);
}

// QRect corners are inclusive: QRect(5, 6, 7, 9) ends at (11, 14), and step 4 takes its corners to
// (4, 4) and (12, 16).
INSTANTIATE_TEST_SUITE_P(
    Cases, OnGridTest,
    ::testing::Values(
        GridCase{"StepOneKeepsTheRectangle", QRect(5, 6, 7, 9), 1, QRect(5, 6, 7, 9)},
        GridCase{"StepTwo", QRect(1, 1, 10, 10), 2, QRect(QPoint(0, 0), QPoint(10, 10))},
        GridCase{"StepFour", QRect(5, 6, 7, 9), 4, QRect(QPoint(4, 4), QPoint(12, 16))},
        GridCase{"AlreadyOnTheGrid", QRect(QPoint(4, 8), QPoint(12, 16)), 4,
                 QRect(QPoint(4, 8), QPoint(12, 16))},
        GridCase{"Negative", QRect(-3, -3, 2, 2), 2,
                 QRect(QPoint(-4, -4), QPoint(-2, -2))}),
    CaseName());

TEST(ScrolledSize, GivesTheScrollBarsRoomWhereTheyAppear) {
    EXPECT_EQ(ScrolledSize({800, 425}, {1000, 800}, 14), QSize(800, 425));  // fits
    // Width 800 exceeds 640, so a bar's 14 goes onto the height: 425 + 14 = 439, still within 450.
    EXPECT_EQ(ScrolledSize({800, 425}, {640, 450}, 14), QSize(640, 439));   // too wide
    EXPECT_EQ(ScrolledSize({600, 500}, {800, 400}, 14), QSize(614, 400));   // too high
    EXPECT_EQ(ScrolledSize({800, 600}, {500, 400}, 14), QSize(500, 400));   // both
}

}  // namespace
