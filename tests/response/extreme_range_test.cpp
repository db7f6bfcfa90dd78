// The chart at the ends of the limits: drawn for ranges whose ratio no double holds,
// one double wide, nine decades; its points counted as the painter takes them, its
// memory held by an address-space limit where no sanitizer maps its shadow (there a
// chart that never ends is caught by the test's timeout).
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QComboBox>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>
#include <fstream>

#include "calc/number_text.h"
#include "tests/case_name.h"
#include "tests/response/response_fixture.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// Counts the points of every polyline it is given and draws nothing.
class CountingEngine final : public QPaintEngine {
public:
    CountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int count, PolygonDrawMode) override {
        points += count;
    }
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return QPaintEngine::User; }
    long points = 0;
};

class CountingDevice final : public QPaintDevice {
public:
    explicit CountingDevice(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    long points() const { return m_engine.points; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return m_size.width();
            case PdmHeight:
                return m_size.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

private:
    QSize m_size;
    mutable CountingEngine m_engine;
};

// The address space the process holds now, in bytes.
rlim_t AddressSpace() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Runs `draw`, which starts no thread, with at most 64 MiB more address space (a chart
// that gathers points for ever throws std::bad_alloc instead of filling the machine).
template <class Draw>
void WithinMemory(Draw draw) {
    rlimit before{};
    getrlimit(RLIMIT_AS, &before);
    if (!kSanitized) {
        rlimit limited = before;
        limited.rlim_cur = AddressSpace() + (rlim_t{64} << 20);
        setrlimit(RLIMIT_AS, &limited);
    }
    try {
        draw();
    } catch (const std::bad_alloc&) {
        ADD_FAILURE() << "the chart took more than 64 MiB";
    }
    setrlimit(RLIMIT_AS, &before);
}

struct RangeCase {
    const char* name;
    const char *from, *to, *loss;
    int ends;
    bool beam = false;  // the waves window's round bar in bending, else the bar
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ExtremeRanges : public ResponseFixture,
                      public ::testing::WithParamInterface<RangeCase> {};

// Points inside the range and upwards, the chart's own at most its grid and the
// points around the peaks it marks, and the painter given at most four points a pixel
// column for each of the four curves.
TEST_P(ExtremeRanges, DrawInBoundedWorkAndMemory) {
    const RangeCase& c = GetParam();
    Type(dlg, IDC_AREA, "1");
    Retype("lossFactor", c.loss);
    if (c.beam) {
        QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_B, Qt::ControlModifier);
        auto* waves = dlg.widget()->findChild<QWidget*>(QStringLiteral("wavesWindow"));
        ASSERT_NE(waves, nullptr);
        QTest::keyClick(waves->findChild<QComboBox*>(QStringLiteral("sectionKind")),
                        Qt::Key_Down);
        window->findChild<QComboBox*>("wave")->setCurrentIndex(1);
    }
    window->findChild<QComboBox*>(c.beam ? "beamEnds" : "ends")->setCurrentIndex(c.ends);
    Retype("to", "1e9");
    Retype("from", c.from);
    Retype("to", c.to);
    ASSERT_TRUE(Chart().hasResponse()) << Chart().message().toStdString();
    ASSERT_EQ(std::holds_alternative<FiniteBeam>(Chart().member()->model), c.beam);
    const double from = *ReadDecimalNumber(c.from), to = *ReadDecimalNumber(c.to);
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        const auto& frequencies = Chart().curve(drive).frequencies;
        EXPECT_LE(frequencies.size(), 1000u + 4 * 250 * 23);
        EXPECT_TRUE(std::is_sorted(frequencies.begin(), frequencies.end()));
        EXPECT_EQ(frequencies.front(), from);
        EXPECT_EQ(frequencies.back(), to);
    }
    const QSize size = Chart().size();
    WithinMemory([&] {
        CountingDevice device(size);
        QPainter painter(&device);
        Chart().paintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        EXPECT_GT(device.points(), 0);
        EXPECT_LE(device.points(), 4 * 4 * (size.width() + 2) + 4 * 4 * 250)
            << size.width() << " pixels wide";
    });
    // Outside the limit: the raster engine may start threads, each with room of its own.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter picture(&image);
    Chart().paintChart(picture, QRectF(QPointF(0, 0), QSizeF(size)));
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_End,
                              Qt::Key_Left, Qt::Key_PageDown}) {
        QTest::keyClick(const_cast<ResponseChart*>(&Chart()), key);
        const double at = Chart().cursorFrequency();
        EXPECT_TRUE(at >= from && at <= to) << at;
        EXPECT_EQ(Chart().readout().indexOf(QStringLiteral("inf")), -1);
        EXPECT_EQ(Chart().readout().indexOf(QStringLiteral("nan")), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TheLimits, ExtremeRanges,
    ::testing::Values(
        RangeCase{"Subnormal", "1e-320", "10", "0.01", 0},
        RangeCase{"SubnormalFixed", "1e-320", "10", "0.01", 1},
        RangeCase{"RatioBeyondADouble", "5e-300", "1e9", "0.01", 0},
        RangeCase{"RatioBeyondADoubleLossless", "5e-300", "1e9", "0", 1},
        RangeCase{"OneTrillionthWide", "1", "1.000000000001", "0.01", 0},
        RangeCase{"OneDoubleWide", "1", "1.0000000000000002", "0.01", 0},
        RangeCase{"NineDecades", "1", "1e9", "0.001", 0},
        RangeCase{"NineDecadesLossless", "1", "1e9", "0", 1},
        RangeCase{"BeamSubnormal", "1e-320", "10", "0.01", 0, true},
        RangeCase{"BeamRatioBeyondADouble", "5e-300", "1e9", "0.01", 2, true},
        RangeCase{"BeamOneDoubleWide", "1", "1.0000000000000002", "0.01", 0, true},
        RangeCase{"BeamNineDecadesLossless", "1", "1e9", "0", 1, true}),
    CaseName());

}  // namespace
