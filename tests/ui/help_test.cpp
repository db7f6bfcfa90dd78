#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "calc/variables.h"
#include "res/dialogs.h"
#include "res/help_text.h"
#include "res/resource.h"
#include "tests/modal_watchdog.h"
#include "tests/popup_helpers.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"

namespace {

// Everything the calculator shows and keeps, to compare before and after.
struct Snapshot {
    std::vector<std::string> texts;
    std::vector<int> selections;
    double modulusPa, densityKgM3, speedInSec;
    bool operator==(const Snapshot&) const = default;
};

class HelpTest : public DialogFixture {
protected:
    Snapshot Take() const {
        return {{Text(dlg.m_editModulus), Text(dlg.m_editDensity), Text(dlg.m_editArea),
                 Text(dlg.m_editSpeed), Text(dlg.m_editImpedance)},
                {dlg.m_listMaterial.GetCurSel(), dlg.m_listModulusUnit.GetCurSel(),
                 dlg.m_listDensityUnit.GetCurSel(), dlg.m_listAreaUnit.GetCurSel()},
                g_dModulusPa,
                g_dDensityKgM3,
                g_dSpeedInSec};
    }
    // Presses F1 in a control and runs `act` on the help window once it is open.
    bool OpenHelpFrom(int controlId, const std::function<void(QWidget*)>& act) {
        bool opened = false;
        WhenOpened(QApplication::activeModalWidget, [&](QWidget* help) {
            opened = help->windowTitle() == "Quenlix Help";
            act(help);
        });
        QTest::keyClick(dlg.GetDlgItem(controlId), Qt::Key_F1);
        return opened;
    }

    ModalWatchdog watchdog;
};

TEST_F(HelpTest, F1OpensTheHelpFromEveryControl) {
    for (const DialogControl& control : kMainDialog.controls) {
        if (control.kind == ControlKind::Static) {
            continue;
        }
        std::string text;
        EXPECT_TRUE(OpenHelpFrom(control.id, [&](QWidget* help) {
            text = help->findChild<QWidget*>(QString::number(IDC_HELP_TEXT))
                       ->property("plainText")
                       .toString()
                       .toStdString();
            QTest::keyClick(help, Qt::Key_Escape);
        })) << control.id;
        EXPECT_NE(text.find("c = \u221a(E/\u03c1)"), std::string::npos);
    }
}

struct CloseCase {
    const char* name;
    std::function<void(QWidget*)> close;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpCloses : public HelpTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(HelpCloses, AndLeavesTheCalculatorAsItWas) {
    Type(dlg, IDC_AREA, "2");
    ClickEntry(dlg, IDC_AREA_UNIT, 1);
    const Snapshot before = Take();
    bool closed = false;
    EXPECT_TRUE(OpenHelpFrom(IDC_AREA, [&](QWidget* help) {
        GetParam().close(help);
        closed = !help->isVisible();
    }));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Take() == before);
    EXPECT_TRUE(dlg.widget()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HelpCloses,
    ::testing::Values(
        CloseCase{"Escape", [](QWidget* help) { QTest::keyClick(help, Qt::Key_Escape); }},
        CloseCase{"Enter", [](QWidget* help) { QTest::keyClick(help, Qt::Key_Return); }},
        CloseCase{"CloseButton",
                  [](QWidget* help) {
                      QTest::mouseClick(help->findChild<QWidget*>(QString::number(IDOK)),
                                        Qt::LeftButton);
                  }},
        CloseCase{"CloseBox", [](QWidget* help) { help->close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The About box is reached from the help window by keyboard alone: F1, Tab to the
// About button, Space.
TEST_F(HelpTest, AboutIsReachedByKeyboardFromTheHelp) {
    QString aboutCaption;
    EXPECT_TRUE(OpenHelpFrom(IDC_MODULUS, [&](QWidget* help) {
        WhenOpened(
            [help] {
                QWidget* modal = QApplication::activeModalWidget();
                return modal != help ? modal : nullptr;
            },
            [&](QWidget* about) {
                aboutCaption = about->windowTitle();
                QTest::keyClick(about, Qt::Key_Escape);
            });
        QTest::keyClick(help->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(help->focusWidget(),
                  help->findChild<QWidget*>(QString::number(IDC_HELP_ABOUT)));
        QTest::keyClick(help->focusWidget(), Qt::Key_Space);
        QTest::keyClick(help, Qt::Key_Escape);
    }));
    EXPECT_EQ(aboutCaption, "About Quenlix");
}

}  // namespace
