#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <string>

#include "res/resource.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"

namespace {

// The dialog as a screen reader sees it from inside the process. It needs an active
// accessibility bridge, which only a real display with the AT-SPI bus gives:
// tests/atspi/atspi_test.sh runs it so.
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

}  // namespace
