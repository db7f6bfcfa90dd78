#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "tests/case_name.h"
#include "tests/response/response_fixture.h"

// The chart's legend, labels, phase frame and marks where they hide nothing, on the
// window as it opens (40 in of aluminum); run in English and again in German.
namespace {

struct EndsCase {
    const char* name;
    int ends;  // the Ends box's row: free, fixed
};

void PrintTo(const EndsCase& c, std::ostream* os) {
    *os << c.name;
}

// Each point of a segment at a tenth of its length apart.
std::vector<QPointF> Along(const QPolygonF& line) {
    std::vector<QPointF> points;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        for (int step = 0; step < 10; ++step) {
            points.push_back(line[i] + (line[i + 1] - line[i]) * (step / 10.0));
        }
    }
    if (!line.isEmpty()) {
        points.push_back(line.back());
    }
    return points;
}

int PointsIn(const QRectF& box, const ChartInk& ink) {
    int count = 0;
    for (const QPolygonF& line : ink.lines) {
        for (const QPointF& point : Along(line)) {
            count += box.contains(point) ? 1 : 0;
        }
    }
    return count;
}

// The largest angle on the colour circle between two of `hues`: a red's edge pixels lie
// on both sides of 0 and are close, a red and a blue are far.
int WidestHueGap(const std::vector<int>& hues) {
    int widest = 0;
    for (const int a : hues) {
        for (const int b : hues) {
            const int apart = std::abs(a - b);
            widest = std::max(widest, std::min(apart, 360 - apart));
        }
    }
    return widest;
}

// The hues of the strongly coloured pixels of a box, in degrees.
std::vector<int> HuesIn(const QImage& image, const QRect& box) {
    std::vector<int> hues;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.hsvSaturationF() > 0.5f && colour.valueF() > 0.3f) {
                hues.push_back(colour.hsvHue());
            }
        }
    }
    return hues;
}

class ChartPlacement : public ResponseFixture,
                       public ::testing::WithParamInterface<EndsCase> {
protected:
    void SetUp() override {
        ResponseFixture::SetUp();
        Type(dlg, IDC_AREA, "1");
        window->findChild<QComboBox*>("ends")->setCurrentIndex(GetParam().ends);
        // A plot lower than this has no corner free of the curves for the legend.
        if (Chart().height() < 300) {
            GTEST_SKIP() << "run on a 1600x1200 screen (ChartPlacementEnglish/German)";
        }
        ASSERT_TRUE(Chart().hasResponse());
    }
    QImage Picture() const {
        return const_cast<ResponseChart&>(Chart()).grab().toImage().convertToFormat(
            QImage::Format_RGB32);
    }
};

TEST_P(ChartPlacement, TheLegendCoversNoCurveNoMarkNoLabel) {
    const QRectF legend = Chart().legendBox();
    const ChartInk ink = Chart().ink();
    EXPECT_TRUE(Chart().plotsIn(Chart().rect()).first.contains(legend));
    EXPECT_EQ(PointsIn(legend, ink), 0);
    ASSERT_FALSE(ink.marks.empty());
    for (const QRectF& mark : ink.marks) {
        EXPECT_FALSE(mark.intersects(legend)) << mark.x() << " " << mark.y();
    }
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        EXPECT_FALSE(Chart().infiniteBarLabelBox(drive).intersects(legend));
    }
}

// Where the curves cross a dashed line all along it (fixed ends, or a narrow window)
// a label cannot keep off them; it keeps off the marks, the legend and the other.
TEST_P(ChartPlacement, TheInfiniteBarLabelsCoverNoMarkNorEachOther) {
    const ChartInk ink = Chart().ink();
    const QRectF center = Chart().infiniteBarLabelBox(Drive::Center);
    const QRectF edge = Chart().infiniteBarLabelBox(Drive::Edge);
    EXPECT_FALSE(center.intersects(edge));
    for (const QRectF& label : {center, edge}) {
        EXPECT_TRUE(Chart().plotsIn(Chart().rect()).first.contains(label));
        for (const QRectF& mark : ink.marks) {
            EXPECT_FALSE(mark.intersects(label)) << mark.x() << " " << mark.y();
        }
    }
}

// A mass's or a spring's ±90° line runs inside the frame: its rows stay grey.
TEST_P(ChartPlacement, NoPhaseLineRunsAlongTheFrame) {
    const QImage image = Picture();
    const QRectF phase = Chart().plotsIn(Chart().rect()).second;
    for (const double edge : {phase.top(), phase.bottom()}) {
        const int y = static_cast<int>(std::floor(edge));
        const QRect rows(static_cast<int>(phase.left()) + 2, y - 1,
                         static_cast<int>(phase.width()) - 4, 3);
        EXPECT_EQ(HuesIn(image, rows).size(), 0u) << "frame at " << edge;
    }
}

INSTANTIATE_TEST_SUITE_P(FortyInches, ChartPlacement,
                         ::testing::Values(EndsCase{"Free", 0}, EndsCase{"Fixed", 1}),
                         CaseName());

// With free ends every center resonance lies on an edge resonance: both show, the
// later a ring around the earlier, and the legend says so.
TEST_F(ResponseFixture, CoincidingMarksShowBothColours) {
    Type(dlg, IDC_AREA, "1");
    ASSERT_TRUE(Chart().hasResponse());
    const QImage image = const_cast<ResponseChart&>(Chart()).grab().toImage();
    int rings = 0;
    for (const ResponseChart::Mark& mark : Chart().markBoxes()) {
        if (!mark.ring) {
            continue;
        }
        ++rings;
        const std::vector<int> hues = HuesIn(image, mark.box.toAlignedRect());
        ASSERT_FALSE(hues.empty());
        EXPECT_GT(WidestHueGap(hues), 90) << "at " << mark.peak.frequencyHz << " Hz";
    }
    EXPECT_GT(rings, 0);
}

}  // namespace
