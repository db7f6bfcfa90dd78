// The readout lands where it is sent: on a typed frequency, on calc's peaks by the
// keys, and on a click; the mouse hovering shows its own and moves nothing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include "calc/number_text.h"
#include "calc/peaks.h"
#include "tests/response/response_fixture.h"
#include "widgets/log_axes.h"
#include "widgets/number_box.h"

namespace {

// The window's bar: aluminum of 1 in^2, 40 in, free ends, loss 0.01.
FiniteBar WindowBar() {
    const RecalcResult results =
        ComputeResults({.modulus = 1e7, .density = 0.1, .area = 1});
    return *FiniteBarOf(results, {40, LengthUnit::Inch, 0.01, BarEnds::Free});
}

QString CenterLine(const FiniteBar& bar, double frequency) {
    const auto z = Impedance(bar, FactorsAt(bar, frequency), Drive::Center,
                             ImpedanceUnit::LbfSecPerIn);
    return QStringLiteral("Center: |Z| = %1 lbf sec/in")
        .arg(QString::fromStdString(TickLabel(std::abs(*z))));
}

QString FirstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0);
}

class ResponseReadout : public ResponseFixture {
protected:
    void SetUp() override {
        ResponseFixture::SetUp();
        Type(dlg, IDC_AREA, "1");
        ASSERT_TRUE(Chart().hasResponse());
        chart = Child<ResponseChart>("chart");
    }
    // Through the window's own events: the offscreen cursor moves without any.
    // A fraction of the way across the |Z| plot, as the chart is laid out now.
    QPoint Hover(double fraction) const {
        QApplication::processEvents();
        const QRectF plot = Chart().plotsIn(chart->rect()).first;
        const QPoint at(int(plot.left() + fraction * plot.width()),
                        int(plot.center().y()));
        QTest::mouseMove(window->windowHandle(), chart->mapTo(window, at));
        return at;
    }
    QString Readout() const { return Child<QLabel>("readout")->text(); }

    ResponseChart* chart = nullptr;
};

TEST_F(ResponseReadout, ATypedFrequencyIsTheOneEvaluated) {
    const FiniteBar bar = WindowBar();
    Retype("readoutAt", "763.9");
    EXPECT_EQ(Chart().cursorFrequency(), 763.9);
    EXPECT_EQ(FirstLine(Readout()), QStringLiteral("Frequency: 763.9 Hz"));
    EXPECT_EQ(Readout()
                  .section(QLatin1Char('\n'), 1, 1)
                  .section(QStringLiteral(", phase"), 0, 0),
              CenterLine(bar, 763.9));
    // Enter after editing back to a number lands there again.
    Retype("readoutAt", "12345.678");
    QTest::keyClick(Child("readoutAt"), Qt::Key_Return);
    EXPECT_EQ(Chart().cursorFrequency(), 12345.678);
    EXPECT_EQ(FirstLine(Readout()), QStringLiteral("Frequency: 12345.678 Hz"));
    // Outside the range the box is marked and the readout stays.
    Retype("readoutAt", "5");
    EXPECT_EQ(Chart().cursorFrequency(), 12345.678);
    EXPECT_EQ(Child<NumberBox>("readoutAt")->problem(),
              QStringLiteral("Readout at: type a frequency from From to To."));
    Retype("readoutAt", "10");
    EXPECT_EQ(Chart().cursorFrequency(), 10.0);
    EXPECT_TRUE(Child<NumberBox>("readoutAt")->problem().isEmpty());
}

TEST_F(ResponseReadout, ThePeakKeysLandOnCalcsPeaks) {
    const std::vector<Peak> calc = BarPeaks(WindowBar(), 10, 100000, 100000);
    ASSERT_GE(calc.size(), 3u);
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Home);
    QTest::keyClick(chart, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Chart().cursorFrequency(), calc[0].frequencyHz);
    EXPECT_EQ(FirstLine(Readout()),
              QStringLiteral("Frequency: %1 Hz")
                  .arg(QString::fromStdString(ShortestText(calc[0].frequencyHz))));
    QTest::keyClick(chart, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(chart, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Chart().cursorFrequency(), calc[2].frequencyHz);
    QTest::keyClick(chart, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Chart().cursorFrequency(), calc[1].frequencyHz);
    // Past the last peak nothing moves.
    QTest::keyClick(chart, Qt::Key_End);
    QTest::keyClick(chart, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Chart().cursorFrequency(), 100000.0);
    QTest::keyClick(chart, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Chart().cursorFrequency(), calc.back().frequencyHz);
}

// Each step of the keys evaluates a short number that prints as itself, and moves on.
TEST_F(ResponseReadout, TheShownFrequencyIsTheEvaluated) {
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Home);
    double last = Chart().cursorFrequency();
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(chart, i < 30 ? Qt::Key_Right : Qt::Key_PageUp);
        const double now = Chart().cursorFrequency();
        EXPECT_GT(now, last);
        EXPECT_EQ(FirstLine(Readout()),
                  QStringLiteral("Frequency: %1 Hz")
                      .arg(QString::fromStdString(ShortestText(now))));
        EXPECT_LE(ShortestText(now).size(), 6u) << now;
        last = now;
    }
}

// A change of quantity or scale rewrites the keyboard's readout and the mouse's at once,
// in the new quantity's symbol and unit, the mouse still where it was.
TEST_F(ResponseReadout, BothReadoutsFollowTheQuantity) {
    Activate(window);
    Hover(0.5);
    ASSERT_TRUE(Chart().hoverFrequency().has_value());
    const struct {
        int quantity, scale;
        const char* symbol;
        const char* unit;
    } shown[] = {{1, 0, "|Y|", " in/(lbf s)"},
                 {2, 1, "|A|", " dB re 1 in/(lbf s²)"},
                 {0, 0, "|Z|", " lbf sec/in"}};
    for (const auto& s : shown) {
        SCOPED_TRACE(s.symbol);
        Child<QComboBox>("quantity")->setCurrentIndex(s.quantity);
        Child<QComboBox>("scale")->setCurrentIndex(s.scale);
        const QString center = Readout().section(QLatin1Char('\n'), 1, 1);
        EXPECT_TRUE(center.startsWith(QStringLiteral("Center: %1 = ").arg(s.symbol)))
            << center.toStdString();
        EXPECT_TRUE(
            center.contains(QString::fromUtf8(s.unit) + QStringLiteral(", phase")))
            << center.toStdString();
        EXPECT_TRUE(Chart().hoverReadout().endsWith(QString::fromUtf8(s.unit)))
            << Chart().hoverReadout().toStdString();
    }
}

TEST_F(ResponseReadout, HoveringLeavesTheKeyboardsReadout) {
    Activate(window);
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_End);
    const QString atEnd = Readout();
    std::optional<double> lastHover;
    for (const double fraction : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        Hover(fraction);
        ASSERT_TRUE(Chart().hoverFrequency().has_value());
        EXPECT_NE(Chart().hoverFrequency(), lastHover);
        EXPECT_TRUE(Chart().hoverReadout().startsWith(
            QString::fromStdString(ShortestText(*Chart().hoverFrequency())) +
            " Hz: center "));
        lastHover = Chart().hoverFrequency();
    }
    EXPECT_EQ(Chart().cursorFrequency(), 100000.0);
    EXPECT_EQ(Readout(), atEnd);
    // A click moves it to the place the mouse reads.
    const QPoint middle = Hover(0.5);
    const double hovered = *Chart().hoverFrequency();
    QTest::mouseClick(chart, Qt::LeftButton, {}, middle);
    EXPECT_EQ(Chart().cursorFrequency(), hovered);
    EXPECT_NEAR(std::log10(hovered), 3, 0.02);
    // Leaving takes the mouse's readout away.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart, &leave);
    EXPECT_FALSE(Chart().hoverFrequency().has_value());
}

}  // namespace
