#include <gtest/gtest.h>

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTest>
#include <string>

#include "res/resource.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/expected_last_line.h"
#include "tests/ui/user_actions.h"

namespace {

// The last text an assistive technology was told of the impedance box.
const QObject* impedanceBox = nullptr;
QString told;
QAccessible::UpdateHandler bridge = nullptr;
void Listen(QAccessibleEvent* event) {
    if (event->object() == impedanceBox && event->type() == QAccessible::TextUpdated) {
        told = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    }
    if (bridge != nullptr) {
        bridge(event);
    }
}

// With an active accessibility bridge (tests/atspi/atspi_test.sh), a box takes each
// new text at once, unpainted: what a screen reader is told and reads right after
// the keystroke.
class ScreenReaderOnTheLastLine : public DialogFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "no assistive technology is active";
        DialogFixture::SetUp();
        impedanceBox = dlg.GetDlgItem(IDC_IMPEDANCE);
        told.clear();
        bridge = QAccessible::installUpdateHandler(&Listen);
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(bridge);
        bridge = nullptr;
        impedanceBox = nullptr;
        DialogFixture::TearDown();
    }

    std::string ReadAloud() const {
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(dlg.GetDlgItem(IDC_IMPEDANCE))
                ->textInterface();
        return text->text(0, text->characterCount()).toStdString();
    }
};

TEST_F(ScreenReaderOnTheLastLine, IsToldAndReadsTheNewLine) {
    Type(dlg, IDC_AREA, "1.0002");
    EXPECT_EQ(told.toStdString(), kImpedanceAt10002);
    EXPECT_EQ(ReadAloud(), kImpedanceAt10002);
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_Backspace);
    Type(dlg, IDC_AREA, "3");
    EXPECT_EQ(told.toStdString(), kImpedanceAt10003);
    EXPECT_EQ(ReadAloud(), kImpedanceAt10003);
}

}  // namespace
