#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "response/chart_placement.h"
#include "widgets/clipped_polyline.h"

namespace {

// A curve as the chart's: ordered by x, some points in one column, spikes far past
// the boxes among small steps.
QPolygonF Curve(unsigned seed) {
    std::mt19937 random(seed);
    const double steps[] = {0, 0.3, 0.7, 1.3};
    std::uniform_int_distribution<int> step(0, 3), spike(0, 20);
    std::uniform_real_distribution<double> near(0, 100), far(-300, 400);
    QPolygonF curve;
    double x = 0;
    for (int i = 0; i < 600; ++i) {
        x += steps[step(random)];
        curve << QPointF(x, spike(random) == 0 ? far(random) : near(random));
    }
    return curve;
}

int ClippedSegments(const QRectF& box, const QPolygonF& line) {
    if (line.size() == 1) {
        return box.contains(line.front()) ? 1 : 0;
    }
    int count = 0;
    for (qsizetype k = 0; k + 1 < line.size(); ++k) {
        count += ClippedPolyline(QPolygonF{line[k], line[k + 1]}, box).empty() ? 0 : 1;
    }
    return count;
}

// Every segment clipped on its own, a curve's weighing ten, and each mark the box
// meets ten thousand: the count the placement's must equal. The boxes' sides lie
// between the points' places, where both agree on which segments count.
int ClippedSegments(const QRectF& box, const ChartInk& ink) {
    int count = 0;
    for (const QRectF& mark : ink.marks) {
        count += mark.intersects(box) ? 10000 : 0;
    }
    for (const QPolygonF& line : ink.lines) {
        count += 10 * ClippedSegments(box, line);
    }
    for (const QPolygonF& guide : ink.guides) {
        count += ClippedSegments(box, guide);
    }
    return count;
}

// A count told to stop at `limit`: exact below it, at or above it otherwise.
void ExpectLimited(int counted, int clipped, int limit) {
    if (clipped < limit) {
        ASSERT_EQ(counted, clipped) << "below " << limit;
    } else {
        ASSERT_GE(counted, limit) << clipped << " counted against " << limit;
    }
}

// The counts, a box's alone, along a band and over the indexed runs, against the
// clipped segments; and stopped at a limit.
TEST(InkCount, IsTheNumberOfSegmentsThatMeetTheBox) {
    // Marks of several widths, not in order of x.
    std::vector<QRectF> marks;
    for (int i = 0; i < 40; ++i) {
        marks.emplace_back((i * 137) % 460 - 10.3, (i * 31) % 120 - 10.1, 2 + i % 9, 4);
    }
    const ChartInk ink{
        {Curve(1), Curve(2), QPolygonF{QPointF(40.05, 50)}}, {Curve(3)}, marks, {}};
    const IndexedInk indexed(ink);
    int compared = 0;
    for (const double width : {0.4, 6.0, 55.0, 400.0}) {
        for (const double height : {0.5, 12.0, 60.0}) {
            for (const double top : {-250.0, 3.5, 47.25, 90.0}) {
                const BandInk band(ink, top, height);
                for (double left = -20.05; left < 450; left += 9.1) {
                    const QRectF box(left, top, width, height);
                    const int clipped = ClippedSegments(box, ink);
                    ASSERT_EQ(InkIn(box, ink), clipped)
                        << "box " << left << ", " << top << ", " << width << " x "
                        << height;
                    ASSERT_EQ(band.in(box), clipped) << "band box " << left << ", " << top
                                                     << ", " << width << " x " << height;
                    ASSERT_EQ(indexed.in(box), clipped)
                        << "indexed box " << left << ", " << top << ", " << width << " x "
                        << height;
                    for (const int limit : {clipped / 2 + 1, clipped, clipped + 1}) {
                        ExpectLimited(band.in(box, limit), clipped, limit);
                        ExpectLimited(indexed.in(box, limit), clipped, limit);
                    }
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 2000);
}

TEST(InkCount, WeighsMarksAndBoxesLaidBefore) {
    const ChartInk ink{{QPolygonF{QPointF(0, 5), QPointF(10, 5)}},
                       {QPolygonF{QPointF(0, 3), QPointF(10, 3)}},
                       {QRectF(2, 2, 2, 2), QRectF(20, 20, 2, 2)},
                       {QRectF(6, 0, 1, 10)}};
    EXPECT_EQ(InkIn(QRectF(1, 1, 8, 8), ink), 10 + 1 + 10000 + 1000000);
    EXPECT_EQ(BandInk(ink, 1, 8).in(QRectF(1, 1, 8, 8)), 10 + 1 + 10000 + 1000000);
    EXPECT_EQ(IndexedInk(ink).in(QRectF(1, 1, 8, 8)), 10 + 1 + 10000 + 1000000);
    EXPECT_EQ(InkIn(QRectF(30, 30, 5, 5), ink), 0);
}

// However likely a place is said to be, the label lands where a search from none puts
// it: along a level and a sloping line, on both sides, over curves that cross it.
TEST(LabelPlacement, TheLikelyPlaceChangesNothingChosen) {
    const ChartInk ink{{Curve(4), Curve(5)}, {Curve(6)}, {QRectF(200, 40, 6, 6)}, {}};
    const QRectF plot(0, -20, 440, 140);
    const std::vector<QSizeF> sizes{{120, 14}, {70, 28}};
    const std::function<double(double)> lines[] = {[](double) { return 50.0; },
                                                   [](double x) { return 90 - x / 5; }};
    for (const auto& y : lines) {
        for (const bool above : {true, false}) {
            const Placed first = LabelBeside(plot, sizes, y, above, ink);
            for (std::size_t likely = 0; likely < 490; likely += 7) {
                const Placed again = LabelBeside(plot, sizes, y, above, ink, likely);
                EXPECT_EQ(again.box, first.box) << likely;
                EXPECT_EQ(again.place, first.place) << likely;
            }
        }
    }
}

}  // namespace
