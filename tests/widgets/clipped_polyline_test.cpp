/*
 * Checks how a polyline is cut to a plot rectangle and whether a single segment meets that
 * rectangle, in two tables of named cases run against the same 10 by 10 square. The square's edges
 * count as inside in both. Each stretch that lies inside comes out as an open line of its own,
 * with a new end point where a segment crosses an edge.
 */
#include "widgets/clipped_polyline.h"

#include <gtest/gtest.h>

#include "tests/case_name.h"

namespace {

const QRectF kPlot(0, 0, 10, 10);

struct Clip {
    const char* name;
    QPolygonF line;
    // In the order the line runs; empty when nothing is left to draw.
    std::vector<QPolygonF> parts;
};

void PrintTo(const Clip& c, std::ostream* os) {
    *os << c.name;
}

class ClippedPolylineTest : public ::testing::TestWithParam<Clip> {};

TEST_P(ClippedPolylineTest, KeepsWhatLiesInsideAsOpenLines) {
    const Clip& c = GetParam();
    // QPointF compares with a tolerance, so a computed crossing such as 3.6 need not match to the
    // last bit.
    EXPECT_EQ(ClippedPolyline(c.line, kPlot), c.parts);
}

// In OutAndBackInIsTwoLines, (2, 8) to (4, -2) falls 10 and reaches y = 0 after 0.8 of its length,
// at x = 2 + 0.8 * 2 = 3.6.
INSTANTIATE_TEST_SUITE_P(
    TheCases, ClippedPolylineTest,
    ::testing::Values(
        Clip{"InsideStaysWholeAndOpen",
             {{1, 1}, {9, 1}, {9, 9}, {1, 9}},
             {{{1, 1}, {9, 1}, {9, 9}, {1, 9}}}},
        Clip{"OnTheEdgesIsInside",
             {{0, 0}, {10, 0}, {10, 10}},
             {{{0, 0}, {10, 0}, {10, 10}}}},
        Clip{"LeavesAtTheTop", {{2, 5}, {4, -5}, {6, -20}}, {{{2, 5}, {3, 0}}}},
        Clip{"OutAndBackInIsTwoLines",
             {{2, 8}, {4, -2}, {6, -2}, {8, 8}},
             {{{2, 8}, {3.6, 0}}, {{6.4, 0}, {8, 8}}}},
        Clip{"ASpikeThroughBothEdges", {{5, -10}, {5, 20}}, {{{5, 0}, {5, 10}}}},
        Clip{"TouchingACornerLeavesAPoint", {{-5, 5}, {5, -5}}, {{{0, 0}, {0, 0}}}},
        Clip{"AcrossTheLeftAndRight", {{-10, 5}, {20, 5}}, {{{0, 5}, {10, 5}}}},
        Clip{"OutsideIsDropped", {{-1, -1}, {11, -1}, {11, 11}}, {}},
        Clip{"OnePointDrawsNothing", {{5, 5}}, {}},
        Clip{"AStepOutsideBetweenTwoInside",
             {{1, 1}, {2, 2}, {2, 12}, {3, 12}, {3, 2}, {4, 2}},
             {{{1, 1}, {2, 2}, {2, 10}}, {{3, 10}, {3, 2}, {4, 2}}}}),
    CaseName());

struct Meeting {
    const char* name;
    QPointF from, to;
    bool meets;
};

void PrintTo(const Meeting& m, std::ostream* os) {
    *os << m.name;
}

class SegmentMeetsRectTest : public ::testing::TestWithParam<Meeting> {};

TEST_P(SegmentMeetsRectTest, TellsWhetherAnyOfTheSegmentIsInside) {
    const Meeting& m = GetParam();
    EXPECT_EQ(SegmentMeetsRect(m.from, m.to, kPlot), m.meets);
}

// Testing the end points alone would miss segments that cross with both ends outside.
INSTANTIATE_TEST_SUITE_P(
    TheCases, SegmentMeetsRectTest,
    ::testing::Values(Meeting{"Inside", {1, 1}, {9, 9}, true},
                      Meeting{"AcrossWithBothEndsOutside", {-5, 5}, {15, 5}, true},
                      Meeting{"TouchingACorner", {-5, 5}, {5, -5}, true},
                      Meeting{"AlongAnEdge", {0, -5}, {0, 15}, true},
                      // Its bounding box overlaps the rectangle's corner; the segment
                      // passes beside it.
                      Meeting{"BesideACorner", {-1, 0.5}, {0.5, -1}, false},
                      Meeting{"AboveIt", {-5, -1}, {15, -1}, false},
                      Meeting{"APointOutside", {11, 5}, {11, 5}, false}),
    CaseName());

}  // namespace
