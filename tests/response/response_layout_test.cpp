#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include "colour/contrast.h"
#include "tests/response/response_fixture.h"

namespace {

// The window as a user meets it, at the scale and screen the test runs on (CTest runs
// these at scale 1, 1.5 and 2, on a 640x480 screen and in German).
class ResponseLayout : public ResponseFixture {
protected:
    void SetUp() override {
        ResponseFixture::SetUp();
        Type(dlg, IDC_AREA, "1");
        Activate(window);
        window->grab();  // laid out, as on the screen
    }

    QWidget* Content() const { return window->findChild<QScrollArea*>()->widget(); }
};

TEST_F(ResponseLayout, TheWindowFitsTheScreenAndScrollsToTheRest) {
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->frameGeometry().width(), screen.width());
    EXPECT_LE(window->frameGeometry().height(), screen.height());
    const auto* scroll = window->findChild<QScrollArea*>();
    const QSize shown = scroll->viewport()->size();
    const QSize content = Content()->minimumSizeHint();
    EXPECT_TRUE(content.width() <= shown.width() ||
                scroll->horizontalScrollBar()->maximum() > 0);
    EXPECT_TRUE(content.height() <= shown.height() ||
                scroll->verticalScrollBar()->maximum() > 0);
}

// Every label and button shows its text whole, and nothing lies outside the page.
TEST_F(ResponseLayout, EveryTextIsWhole) {
    const QRect page = Content()->rect();
    for (QWidget* widget : Content()->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        const QRect at(widget->mapTo(Content(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(page.contains(at)) << widget->objectName().toStdString();
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        }
        text.remove(u'&');
        for (const QString& line : text.split(u'\n')) {
            EXPECT_LE(widget->fontMetrics().horizontalAdvance(line),
                      widget->contentsRect().width())
                << line.toStdString();
        }
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->contentsRect().width()),
                      label->contentsRect().height() + 1)
                << label->objectName().toStdString();
        }
    }
}

double ChangedShareOfPerimeter(const QImage& focused, const QImage& unfocused) {
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            changed +=
                ContrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3;
        }
    }
    return static_cast<double>(changed) / (2 * (focused.width() + focused.height()) - 4);
}

// Each focus stop shows the focus at least as clearly as a solid one-pixel ring at
// 3:1, like the calculator's own controls.
TEST_F(ResponseLayout, EveryFocusStopShowsTheFocus) {
    for (const char* name :
         {"length", "lengthUnit", "lossFactor", "ends", "from", "to", "impedanceUnit",
          "chart", "copyChart", "saveCsv", "points"}) {
        auto* stop = window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(stop, nullptr) << name;
        Activate(window);
        stop->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(stop->hasFocus()) << name;
        // The ring may stand over the control: the window's pixels around it.
        const QRect around =
            QRect(stop->mapTo(window, QPoint(0, 0)), stop->size()).adjusted(-3, -3, 3, 3);
        const QImage focused = window->grab(around).toImage();
        window->findChild<QWidget*>(name == std::string("length") ? "to" : "length")
            ->setFocus(Qt::TabFocusReason);
        const QImage unfocused = window->grab(around).toImage();
        EXPECT_GE(ChangedShareOfPerimeter(focused, unfocused), 1.0) << name;
    }
}

}  // namespace
