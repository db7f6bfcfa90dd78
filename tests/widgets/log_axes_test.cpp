/*
 * Checks the ticks, labels and ranges of a logarithmic axis against values written out by hand,
 * compared exactly except for the conversions between value and fraction.
 */
#include "widgets/log_axes.h"

#include <gtest/gtest.h>

namespace {

std::vector<double> Values(const std::vector<LogTick>& ticks, bool labelledOnly) {
    std::vector<double> values;
    for (const LogTick& tick : ticks) {
        if (!labelledOnly || tick.labelled) {
            values.push_back(tick.value);
        }
    }
    return values;
}

TEST(LogTicks, DecadesWithTwoAndFiveBetween) {
    const auto ticks = LogTicks(10, 100000);
    EXPECT_EQ(Values(ticks, false),
              (std::vector<double>{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000,
                                   20000, 50000, 100000}));
    // Four decades: only the decades are labelled.
    EXPECT_EQ(Values(ticks, true), (std::vector<double>{10, 100, 1000, 10000, 100000}));
}

TEST(LogTicks, AFewDecadesLabelTwoAndFiveAsWell) {
    // 150 to 2000 is little more than one decade; 100 lies below it and gets no tick.
    EXPECT_EQ(Values(LogTicks(150, 2000), true),
              (std::vector<double>{200, 500, 1000, 2000}));
    // Zero has no logarithm, and a range of no width has no decades to divide.
    EXPECT_TRUE(LogTicks(0, 10).empty());
    EXPECT_TRUE(LogTicks(10, 10).empty());
}

TEST(TickLabel, AtTheWindowsPrecision) {
    EXPECT_EQ(TickLabel(2000), "2000");
    EXPECT_EQ(TickLabel(100000), "1e+05");
    EXPECT_EQ(TickLabel(0.2), "0.2");
    EXPECT_EQ(TickLabel(4911.45200538298), "4911");
}

TEST(DecadesAround, WholeDecadesOutside) {
    const LogRange range = DecadesAround(0.3, 2e4);
    EXPECT_EQ(range.low, 0.1);
    EXPECT_EQ(range.high, 1e5);
    // A single value still needs an axis with some width, so 100 goes up to the next decade.
    EXPECT_EQ(DecadesAround(100, 100).high, 1000.0);
}

TEST(LogFraction, RoundTrips) {
    // In logarithms the range is 1 to 5 and 1000 is 3: (3 - 1) / (5 - 1) = 0.5.
    EXPECT_DOUBLE_EQ(LogFraction(1000, 10, 100000), 0.5);
    EXPECT_DOUBLE_EQ(LogValueAt(0.25, 10, 100000), 100);
}

}  // namespace
