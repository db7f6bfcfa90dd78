#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <map>
#include <string>

#include "res/resource.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"

namespace {

// The dialog on a real display: as a screen reader sees it from inside the process,
// which needs an active accessibility bridge, and the X11 selection, which the
// offscreen platform has not. tests/atspi/atspi_test.sh runs these on Xvfb with the
// AT-SPI bus.
class ScreenReader : public DialogFixture {
protected:
    void SetUp() override {
        // The bridge comes up once the event loop has reached the bus.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "no assistive technology is active";
        DialogFixture::SetUp();
    }

    // The text a screen reader reads from a control.
    std::string ReadAloud(int id) const {
        QAccessibleInterface* control =
            QAccessible::queryAccessibleInterface(dlg.GetDlgItem(id));
        QAccessibleTextInterface* text = control->textInterface();
        return text->text(0, text->characterCount()).toStdString();
    }
};

TEST_F(ScreenReader, ReadsTheNewResultRightAfterAKeystroke) {
    Type(dlg, IDC_AREA, "1");
    EXPECT_EQ(ReadAloud(IDC_IMPEDANCE),
              "Center Excitation \n\n       101.8 lbf sec/in \n   1.783e+04 N sec/m \n\n"
              "Edge Excitation \n\n        50.9 lbf sec/in \n        8914 N sec/m ");
    Type(dlg, IDC_AREA, "0");
    EXPECT_EQ(ReadAloud(IDC_IMPEDANCE),
              "Center Excitation \n\n        1018 lbf sec/in \n   1.783e+05 N sec/m \n\n"
              "Edge Excitation \n\n         509 lbf sec/in \n   8.914e+04 N sec/m ");
}

namespace {

// What a screen reader is told of each result box while the handler is installed.
struct Heard {
    int updates = 0;  // the whole text, new
    int pieces = 0;   // text inserted or removed piecemeal
};
std::map<const QObject*, Heard> heard;
QAccessible::UpdateHandler bridge = nullptr;

void Listen(QAccessibleEvent* event) {
    Heard& box = heard[event->object()];
    box.updates += event->type() == QAccessible::TextUpdated;
    box.pieces += event->type() == QAccessible::TextInserted ||
                  event->type() == QAccessible::TextRemoved;
    if (bridge != nullptr) {
        bridge(event);
    }
}

}  // namespace

// Each keystroke that gives a new result is heard once, as a whole; a result that
// stays the same is not heard again.
TEST_F(ScreenReader, HearsEachNewResultOnce) {
    Type(dlg, IDC_AREA, "1");
    heard.clear();
    bridge = QAccessible::installUpdateHandler(&Listen);
    Type(dlg, IDC_AREA, "2");
    Type(dlg, IDC_AREA, "5");
    QAccessible::installUpdateHandler(bridge);
    const Heard impedance = heard[dlg.GetDlgItem(IDC_IMPEDANCE)];
    const Heard speed = heard[dlg.GetDlgItem(IDC_SPEED)];
    EXPECT_EQ(impedance.updates, 2);
    EXPECT_EQ(impedance.pieces, 0);
    EXPECT_EQ(speed.updates, 0);
    EXPECT_EQ(speed.pieces, 0);
}

// A double-click on a number puts it in the selection a middle-click pastes.
using X11Selection = DialogFixture;

TEST_F(X11Selection, ADoubleClickedNumberIsTheSelectionToPaste) {
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
    Type(dlg, IDC_AREA, "1");
    auto* box = qobject_cast<QPlainTextEdit*>(dlg.GetDlgItem(IDC_IMPEDANCE));
    box->grab();  // shown, as on the screen
    const qsizetype at = box->toPlainText().indexOf(QStringLiteral("101.8"));
    ASSERT_GE(at, 0);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    DoubleClickInside(box, static_cast<int>(at + 3));
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return QGuiApplication::clipboard()->text(QClipboard::Selection) == "101.8";
        },
        5000))
        << QGuiApplication::clipboard()->text(QClipboard::Selection).toStdString();
}

// A middle-click pastes the selection cut to the room the box has left, as the other
// ways to paste do.
TEST_F(X11Selection, AMiddleClickPastesWhatFits) {
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
    auto* box = qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_AREA));
    const QString selected = QString(40000, u'7');
    QGuiApplication::clipboard()->setText(selected, QClipboard::Selection);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QGuiApplication::clipboard()->text(QClipboard::Selection) == selected;
        },
        5000));
    QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(4, box->height() / 2));
    EXPECT_EQ(box->text(), selected.left(box->maxLength()));
}

}  // namespace
