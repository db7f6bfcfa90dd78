#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "tests/case_name.h"
#include "tests/response/response_fixture.h"

// The chart's legend, labels, phase frame and marks where they hide nothing, on the
// window as it opens (40 in of aluminum, a bar or a round beam or shaft of 1 in) and as
// each quantity shows it; CTest runs these at the layout tests' scales and screens, in
// English and again in German.
namespace {

struct ChartCase {
    const char* name;
    int ends;      // the Ends box's row: free, fixed
    int quantity;  // impedance, mobility, accelerance
    int scale;     // magnitude, dB
    int wave = 0;  // longitudinal (a bar), bending (a beam), torsion (a shaft)
};

void PrintTo(const ChartCase& c, std::ostream* os) {
    *os << c.name;
}

const ChartCase kCases[] = {
    {"FreeImpedance", 0, 0, 0},          {"FixedImpedance", 1, 0, 0},
    {"FreeMobilityInDb", 0, 1, 1},       {"FixedMobility", 1, 1, 0},
    {"FreeAccelerance", 0, 2, 0},        {"FixedAccelerance", 1, 2, 0},
    {"FixedAcceleranceInDb", 1, 2, 1},   {"BeamImpedance", 0, 0, 0, 1},
    {"BeamAcceleranceInDb", 0, 2, 1, 1}, {"ShaftImpedance", 0, 0, 0, 2},
    {"FixedShaftMobility", 1, 1, 0, 2}};

// The points of a line a pixel or less apart.
std::vector<QPointF> Along(const QPolygonF& line) {
    std::vector<QPointF> points;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const QPointF step = line[i + 1] - line[i];
        const int steps =
            std::max(1, static_cast<int>(std::ceil(std::hypot(step.x(), step.y()))));
        for (int at = 0; at < steps; ++at) {
            points.push_back(line[i] + step * (static_cast<double>(at) / steps));
        }
    }
    if (!line.isEmpty()) {
        points.push_back(line.back());
    }
    return points;
}

// The points of lines inside a box.
int PointsIn(const QRectF& box, const std::vector<QPolygonF>& lines) {
    int count = 0;
    for (const QPolygonF& line : lines) {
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

// Whether a box holds a pixel of a curve: one not grey, if faintly coloured where the
// two drives' lines blend.
bool Inked(const QImage& image, const QRect& box) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) -
                    std::min({c.red(), c.green(), c.blue()}) >=
                16) {
                return true;
            }
        }
    }
    return false;
}

// A box of the chart in the pixels of its picture, at any scale.
QRect InPixels(const QRectF& box, const QImage& image) {
    const double ratio = image.devicePixelRatio();
    return QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect();
}

class ChartPlacement : public ResponseFixture,
                       public ::testing::WithParamInterface<ChartCase> {
protected:
    void SetUp() override {
        ResponseFixture::SetUp();
        Type(dlg, IDC_AREA, "1");
        if (GetParam().wave != 0) {
            // A beam's and a shaft's section: a round bar of the waves window's.
            QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_B, Qt::ControlModifier);
            auto* waves =
                dlg.widget()->findChild<QWidget*>(QStringLiteral("wavesWindow"));
            ASSERT_NE(waves, nullptr);
            QTest::keyClick(waves->findChild<QComboBox*>(QStringLiteral("sectionKind")),
                            Qt::Key_Down);
        }
        window->findChild<QComboBox*>("wave")->setCurrentIndex(GetParam().wave);
        window->findChild<QComboBox*>("ends")->setCurrentIndex(GetParam().ends);
        window->findChild<QComboBox*>("quantity")->setCurrentIndex(GetParam().quantity);
        window->findChild<QComboBox*>("scale")->setCurrentIndex(GetParam().scale);
        // Laid out as on the screen: a scroll bar the texts need appears after a paint.
        Activate(window);
        window->grab();
        QCoreApplication::sendPostedEvents();
        window->grab();
        ASSERT_TRUE(Chart().hasResponse());
    }
    QImage Picture() const {
        return const_cast<ResponseChart&>(Chart()).grab().toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    // The limit's reason, or an empty box (that meets none) where the model holds
    // throughout, as a shaft's does.
    QRectF Reason() const { return Chart().limitReasonBox().value_or(QRectF()); }
    QRectF Magnitudes() const { return Chart().plotsIn(Chart().rect()).first; }
    QRectF Phases() const { return Chart().plotsIn(Chart().rect()).second; }
};

TEST_P(ChartPlacement, TheLegendCoversNoLineNoMarkNoLabelNoNote) {
    const QRectF legend = Chart().legendBox();
    const ChartInk ink = Chart().ink();
    EXPECT_TRUE(Magnitudes().contains(legend));
    EXPECT_EQ(PointsIn(legend, ink.lines), 0);
    EXPECT_EQ(PointsIn(legend, ink.guides), 0);
    ASSERT_FALSE(ink.marks.empty());
    for (const QRectF& mark : ink.marks) {
        EXPECT_FALSE(mark.intersects(legend)) << mark.x() << " " << mark.y();
    }
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        EXPECT_FALSE(Chart().infiniteBarLabelBox(drive).intersects(legend));
    }
    EXPECT_FALSE(Reason().intersects(legend));
}

// Where the two dashed lines lie close, a label may cross the other's; never a curve.
TEST_P(ChartPlacement, TheInfiniteBarLabelsCoverNoCurveNoMarkNorEachOther) {
    const ChartInk ink = Chart().ink();
    const QRectF center = Chart().infiniteBarLabelBox(Drive::Center);
    const QRectF edge = Chart().infiniteBarLabelBox(Drive::Edge);
    EXPECT_FALSE(center.intersects(edge));
    for (const QRectF& label : {center, edge}) {
        EXPECT_TRUE(Magnitudes().contains(label));
        EXPECT_EQ(PointsIn(label, ink.lines), 0) << label.x() << " " << label.y();
        for (const QRectF& mark : ink.marks) {
            EXPECT_FALSE(mark.intersects(label)) << mark.x() << " " << mark.y();
        }
        EXPECT_FALSE(Reason().intersects(label));
    }
}

// What the legend and labels keep off is what is drawn: each point of a curve, away
// from the marks and boxes drawn over it, lies on a pixel of a drive's colour.
TEST_P(ChartPlacement, TheInkIsTheCurvesAsDrawn) {
    const QImage image = Picture();
    const ChartInk ink = Chart().ink();
    std::vector<QRectF> boxes = ink.marks;
    boxes.insert(boxes.end(),
                 {Chart().legendBox(), Chart().infiniteBarLabelBox(Drive::Center),
                  Chart().infiniteBarLabelBox(Drive::Edge), Reason()});
    const QRectF inside = Magnitudes().adjusted(2, 2, -2, -2);
    int checked = 0;
    for (const QPolygonF& line : ink.lines) {
        for (const QPointF& point : line) {
            const auto covered = [&](const QRectF& box) {
                return box.adjusted(-2, -2, 2, 2).contains(point);
            };
            if (!inside.contains(point) ||
                std::any_of(boxes.begin(), boxes.end(), covered)) {
                continue;
            }
            const QRectF around(point - QPointF(1.5, 1.5), QSizeF(3, 3));
            EXPECT_TRUE(Inked(image, InPixels(around, image)))
                << point.x() << " " << point.y();
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

// A mass's or a spring's line runs inside the frame: its rows stay grey.
TEST_P(ChartPlacement, NoPhaseLineRunsAlongTheFrame) {
    const QImage image = Picture();
    for (const double edge : {Phases().top(), Phases().bottom()}) {
        const QRectF rows(Phases().left() + 2, std::floor(edge) - 1, Phases().width() - 4,
                          3);
        EXPECT_EQ(HuesIn(image, InPixels(rows, image)).size(), 0u) << "frame at " << edge;
    }
}

// Each quantity's phase lies inside the panel: every column shows a curve (or its
// neighbour, where a steep line's smoothing leaves one pale).
TEST_P(ChartPlacement, ThePhaseShowsInEveryColumn) {
    const QImage image = Picture();
    const QRect panel = InPixels(Phases().adjusted(2, 2, -2, -2), image);
    for (int x = panel.left() + 1; x < panel.right(); ++x) {
        EXPECT_TRUE(Inked(image, QRect(x - 1, panel.top(), 3, panel.height())))
            << "column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(FortyInches, ChartPlacement, ::testing::ValuesIn(kCases),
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
