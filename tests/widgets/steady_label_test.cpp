#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "widgets/steady_label.h"
#include "widgets/window_scroll.h"

namespace {

// A window as the companion windows have one: wrapped labels round a readout, all in a
// scroll area. It counts the times its content is laid out again.
class SteadyLabelInAWindow : public ::testing::Test, public QObject {
protected:
    void SetUp() override {
        content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        auto* note =
            new QLabel(QStringLiteral("A note long enough to wrap. ").repeated(8));
        note->setWordWrap(true);
        layout->addWidget(note);
        readout = new SteadyLabel(content);
        layout->addWidget(readout);
        layout->addStretch(1);  // the readout no taller than it asks
        ScrollWindowContent(window, content);
        readout->setText(QStringLiteral("Frequency: 10 Hz\nCenter: 1"));
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
        readout->label().setTextInteractionFlags(Qt::TextSelectableByMouse);
        Settle();
        label = &readout->label();
        content->installEventFilter(this);
        label->installEventFilter(this);
        laidOut = 0;
    }

    // Before the window goes: a filter that outlives what it watches sees its end.
    void TearDown() override {
        content->removeEventFilter(this);
        label->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        laidOut += event->type() == QEvent::LayoutRequest ? 1 : 0;
        painted += watched == label && event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

    static void Settle() {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    int LineSpacing() const { return readout->label().fontMetrics().lineSpacing(); }

    QWidget window;
    SteadyLabel* readout = nullptr;
    QWidget* content = nullptr;
    QLabel* label = nullptr;
    int laidOut = 0;
    int painted = 0;
};

TEST_F(SteadyLabelInAWindow, ATextThatFitsLaysNothingOut) {
    const QRect before = readout->geometry();
    readout->setText(QStringLiteral("Frequency: 12 Hz\nCenter: 2"));
    Settle();
    EXPECT_EQ(laidOut, 0);
    EXPECT_EQ(readout->geometry(), before);
    EXPECT_EQ(readout->label().text(), QStringLiteral("Frequency: 12 Hz\nCenter: 2"));
    EXPECT_EQ(readout->label().geometry(), readout->rect());
}

// A selectable label's new text is painted once, and the screen shows it as a plain
// label of the same text shows it.
TEST_F(SteadyLabelInAWindow, ANewTextIsPaintedOnce) {
    const QString text = QStringLiteral("Frequency: 12 Hz\nCenter: 2");
    readout->setText(text);
    Settle();
    EXPECT_EQ(painted, 1);
    QLabel& label = readout->label();
    const QRect place(label.mapTo(&window, QPoint()), label.size());
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    QLabel plain(text, label.parentWidget());
    plain.setTextInteractionFlags(Qt::TextSelectableByMouse);
    plain.setGeometry(label.geometry());
    label.hide();
    plain.show();
    EXPECT_EQ(shown.copy(place).convertToFormat(QImage::Format_RGB32),
              window.grab(place).toImage().convertToFormat(QImage::Format_RGB32));
}

// More lines than the window has room for: the window scrolls to show them.
TEST_F(SteadyLabelInAWindow, ATextWithMoreLinesGetsTheirRoom) {
    const int lines = window.height() / LineSpacing() + 1;
    readout->setText(QStringLiteral("line\n").repeated(lines - 1) +
                     QStringLiteral("last"));
    Settle();
    EXPECT_GE(readout->height(), lines * LineSpacing());
    EXPECT_EQ(readout->label().geometry(), readout->rect());
}

TEST_F(SteadyLabelInAWindow, AWiderLineGetsItsWidth) {
    const QString wide = QStringLiteral("0123456789 ").repeated(10);
    readout->setText(wide);
    Settle();
    EXPECT_GE(readout->width(), readout->label().fontMetrics().horizontalAdvance(wide));
}

// A wrapped label's text, too long for a narrow window's width, wraps into the height
// the label needs at that width.
TEST_F(SteadyLabelInAWindow, AWrappedTextGetsTheHeightItWrapsTo) {
    readout->label().setWordWrap(true);
    readout->setText(QStringLiteral("resonances at 4911, 9823, 14730 Hz; ").repeated(6));
    window.resize(160, 600);
    Settle();
    EXPECT_LE(readout->width(), window.width());
    EXPECT_GE(readout->height(), readout->label().heightForWidth(readout->width()));
    EXPECT_GT(readout->height(), 2 * LineSpacing());
}

}  // namespace
