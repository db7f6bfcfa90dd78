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
#include "ui/help_dlg.h"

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

// The help lets an engineer check a number: the factors the results are made with,
// and each material's values in both unit systems as the program shows them.
class HelpContents : public DialogFixture {
protected:
    std::string HelpText() {
        CHelpDlg help(&dlg);
        help.Create();
        const std::string text = Text(help.m_editText);
        help.DestroyWindow();
        return text;
    }
};

TEST_F(HelpContents, GivesTheFactorsAndTheKeys) {
    const std::string text = HelpText();
    for (const char* part :
         {"1 psi = 6891.2 Pa", "1 lbm/in^3 = 27675 kg/m^3", "g = 386 in/sec^2",
          "1 lbf = 1/0.2248 N", "1 inch = 0.0254 m", "1 ft = 0.3048 m",
          "four significant digits", "It is not converted.", "Ctrl+C", "Ctrl+Shift+C",
          "Copy All Results", "Shift+F10", "the Menu key",
          "Ctrl+R the frequency response", "Z = j Z0' tan(k'L)",
          "(2n - 1) c/(4L) with fixed ends"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(text.find("centre"), std::string::npos) << "the program's own spelling";
}

TEST_F(HelpContents, ListsEveryMaterialAsTheProgramShowsIt) {
    const std::string text = HelpText();
    for (const char* line :
         {"  Aluminum: E = 1e+07 psi = 6.891e+10 Pa; \u03c1 = 0.1 lbm/in^3 = 2768 "
          "kg/m^3\r\n",
          "  Copper: E = 1.6e+07 psi = 1.103e+11 Pa; \u03c1 = 0.322 lbm/in^3 = 8911 "
          "kg/m^3\r\n",
          "  G10: E = 2.7e+06 psi = 1.861e+10 Pa; \u03c1 = 0.065 lbm/in^3 = 1799 "
          "kg/m^3\r\n",
          "  Graphite Epoxy: E = 1e+07 psi = 6.891e+10 Pa; \u03c1 = 0.058 lbm/in^3 = "
          "1605 "
          "kg/m^3\r\n",
          "  Magnesium: E = 6.53e+06 psi = 4.5e+10 Pa; \u03c1 = 0.063 lbm/in^3 = 1744 "
          "kg/m^3\r\n",
          "  Steel: E = 3e+07 psi = 2.067e+11 Pa; \u03c1 = 0.285 lbm/in^3 = 7887 "
          "kg/m^3\r\n",
          "  Titanium: E = 1.68e+07 psi = 1.158e+11 Pa; \u03c1 = 0.163 lbm/in^3 = 4511 "
          "kg/m^3\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

// What the table says is what the value boxes show after choosing each material in
// each unit.
TEST_F(HelpContents, AgreesWithTheValueBoxes) {
    const std::string text = HelpText();
    for (int material = 0; material < 7; ++material) {
        ClickEntry(dlg, IDC_MATERIAL, material);
        for (int unit = 0; unit < 2; ++unit) {
            ClickEntry(dlg, IDC_MODULUS_UNIT, unit);
            ClickEntry(dlg, IDC_DENSITY_UNIT, unit);
            const auto shown = [](std::string box) {
                return box.substr(box.find_first_not_of(' '));
            };
            const std::string values = (unit == 0 ? "E = " : " psi = ") +
                                       shown(Text(dlg.m_editModulus)) +
                                       (unit == 0 ? " psi" : " Pa;");
            EXPECT_NE(text.find(values), std::string::npos) << values;
            const std::string density = (unit == 0 ? "\u03c1 = " : " lbm/in^3 = ") +
                                        shown(Text(dlg.m_editDensity)) +
                                        (unit == 0 ? " lbm/in^3" : " kg/m^3");
            EXPECT_NE(text.find(density), std::string::npos) << density;
        }
    }
}

}  // namespace
