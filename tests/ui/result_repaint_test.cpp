#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <map>

#include "res/resource.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"

namespace {

// Counts the paint events each watched widget receives.
class PaintCounter : public QObject {
public:
    std::map<const QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints[watched];
        }
        return false;
    }
};

// The calculator on the screen, its result boxes' painting counted.
class ResultRepaints : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        QWidget* window = dlg.GetDlgItem(IDC_SPEED)->window();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 5000));
        speed = Viewport(IDC_SPEED);
        impedance = Viewport(IDC_IMPEDANCE);
        speed->installEventFilter(&counter);
        impedance->installEventFilter(&counter);
    }

    QWidget* Viewport(int id) const {
        return qobject_cast<QAbstractScrollArea*>(dlg.GetDlgItem(id))->viewport();
    }

    // What a keystroke asks to be painted, painted.
    void TypeAndPaint(const char* text) {
        Type(dlg, IDC_AREA, text);
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    PaintCounter counter;
    QWidget* speed = nullptr;
    QWidget* impedance = nullptr;
};

}  // namespace

TEST_F(ResultRepaints, OnlyTheBoxWhoseTextChanges) {
    TypeAndPaint("1");
    counter.paints.clear();
    TypeAndPaint("2");  // an area of 12: a new impedance, the same speed
    EXPECT_EQ(counter.paints[speed], 0);
    EXPECT_GE(counter.paints[impedance], 1);
    counter.paints.clear();
    TypeAndPaint("x");  // "12x" reads as 12: nothing new to show
    EXPECT_EQ(counter.paints[speed], 0);
    EXPECT_EQ(counter.paints[impedance], 0);
}
