#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <set>

#include "colour/contrast.h"
#include "tests/response/response_fixture.h"
#include "widgets/focus_ring.h"

namespace {

// The ratio the colour rule states, written out.
constexpr double kStated = 4.5;

// What changes in a band three pixels either side of a rectangle's edge when its
// control takes the focus: the ring, and the pixels beside it that did not change,
// which are what it borders.
struct RingSeen {
    std::set<QRgb> colours;
    int pixels = 0;
    double leastContrast = 1e9;  // against each bordering pixel
};

bool InBand(const QImage& image, int x, int y) {
    constexpr int kDepth = 7;  // three outside, the edge, three inside
    return image.rect().contains(x, y) &&
           !image.rect().adjusted(kDepth, kDepth, -kDepth, -kDepth).contains(x, y);
}

RingSeen RingBetween(const QImage& focused, const QImage& unfocused) {
    RingSeen seen;
    const auto changed = [&](int x, int y) {
        return focused.pixel(x, y) != unfocused.pixel(x, y);
    };
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (!InBand(focused, x, y) || !changed(x, y)) {
                continue;
            }
            ++seen.pixels;
            seen.colours.insert(focused.pixel(x, y));
            for (const QPoint& step :
                 {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const int nx = x + step.x(), ny = y + step.y();
                if (InBand(focused, nx, ny) && !changed(nx, ny)) {
                    seen.leastContrast = std::min(
                        seen.leastContrast, ContrastRatio(focused.pixelColor(x, y),
                                                          focused.pixelColor(nx, ny)));
                }
            }
        }
    }
    return seen;
}

// The response window for a bar, made large enough that no scroll bar hides an edge
// of the chart.
class FocusRingOfTheChart : public ResponseFixture {
protected:
    void SetUp() override {
        ResponseFixture::SetUp();
        Type(dlg, IDC_AREA, "1");
        Activate(window);
        window->grab();  // laid out, as on the screen
        const QWidget* content = window->findChild<QScrollArea*>()->widget();
        window->resize(content->size() + QSize(40, 40));
        window->grab();
    }
};

// Reached by Tab, the chart shows one ring in one colour, the rule's, standing out
// from the chart's own background and the window's around it.
TEST_F(FocusRingOfTheChart, IsOneRingOfOneColourAtTheStatedContrast) {
    QWidget* chart = Child<QWidget>("chart");
    Child<QWidget>("scale")->setFocus(Qt::TabFocusReason);  // the stop before
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(chart->hasFocus());
    const QRect around =
        QRect(chart->mapTo(window, QPoint(0, 0)), chart->size()).adjusted(-3, -3, 3, 3);
    const QImage focused = window->grab(around).toImage();
    chart->clearFocus();
    const QImage unfocused = window->grab(around).toImage();

    const RingSeen ring = RingBetween(focused, unfocused);
    ASSERT_EQ(ring.colours.size(), 1u) << "one colour";
    EXPECT_EQ(*ring.colours.begin(), FocusRingColour(chart->palette()).rgb());
    // Two pixels wide, one in from the edge: 4 (w + h) - 32 pixels, less a few at the
    // bevelled corners.
    const int band = 4 * (chart->width() + chart->height()) - 32;
    EXPECT_GE(ring.pixels, band - 8) << "whole all round";
    EXPECT_LE(ring.pixels, band) << "and no wider";
    EXPECT_GE(ring.leastContrast, kStated);
}

// A window of two boxes of its own, following the focus.
class FocusRingInAWindow : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        first = new QLineEdit(&window);
        text = new QPlainTextEdit(&window);
        text->setFixedSize(200, 80);
        layout->addWidget(first);
        layout->addWidget(text);
        FocusRing::FollowFocusIn(window);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 5000));
    }

    QRgb Ring() const { return FocusRingColour(window.palette()).rgb(); }

    QWidget window;
    QLineEdit* first = nullptr;
    QPlainTextEdit* text = nullptr;
};

// A scroll bar that appears while the box has the focus is laid out above the box's
// other children; the ring stays above it, whole on the right.
TEST_F(FocusRingInAWindow, StaysAboveAScrollBarThatAppearsLater) {
    text->setFocus(Qt::TabFocusReason);
    text->setPlainText(QString(u'\n').repeated(50));
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(text->verticalScrollBar()->isVisible());
    const QImage image = text->grab().toImage();
    const int right = image.width() - 2;  // the ring's outer pixel
    for (int y = 4; y < image.height() - 4; y += 5) {
        EXPECT_EQ(image.pixel(right, y), Ring()) << "row " << y;
    }
}

// The ring lives in the focused control; when that control goes, the next focus
// shows a ring again.
TEST_F(FocusRingInAWindow, OutlivesAControlThatGoes) {
    first->setFocus(Qt::TabFocusReason);
    delete first;
    text->setFocus(Qt::TabFocusReason);
    const QImage image = text->grab().toImage();
    EXPECT_EQ(image.pixel(image.width() / 2, 1), Ring());
    text->clearFocus();
    EXPECT_NE(text->grab().toImage().pixel(image.width() / 2, 1), Ring());
}

}  // namespace
