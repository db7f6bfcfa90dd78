/*
 * Tests the help window from both sides: how it behaves beside the calculator, and whether its
 * text agrees with what the calculator shows. The behaviour tests open it with F1 through one
 * helper, then close, resize, scroll or tab through it and look at the calculator again. The
 * content tests create a help dialog directly, copy its text and search it for factors, examples
 * and material values. One of them even reads the factors out of the text and recomputes the
 * results with them, so a change to the help, the factors or the result formats can fail here.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <array>
#include <cmath>
#include <functional>
#include <regex>

#include "calc/globals/variables.h"
#include "calc/result_texts.h"
#include "colour/contrast.h"
#include "res/dialogs.h"
#include "res/help_text.h"
#include "res/resource.h"
#include "tests/case_name.h"
#include "tests/modal_watchdog.h"
#include "tests/popup_helpers.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/expected_texts.h"
#include "tests/ui/numbers_in.h"
#include "tests/ui/user_actions.h"
#include "ui/help_dlg.h"

namespace {

// Everything the calculator shows and keeps, to compare before and after.
struct Snapshot {
    std::vector<std::string> texts;
    std::vector<int> selections;
    // These come from the program's globals, not from the boxes, so a change that is not yet
    // displayed is noticed too.
    double modulusPa, densityKgM3, speedInSec;
    // Compares member by member and the doubles exactly, which suits values that must not have
    // been touched at all.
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
    // The help window beside the calculator, where it is shown.
    QWidget* ShownHelp() const {
        // The help is a child of the calculator's widget although it is a window of its own, so
        // the search goes through the children and keeps those that are windows. A hidden help
        // counts as none and gives null.
        for (QWidget* window : dlg.widget()->findChildren<QWidget*>()) {
            if (window->isWindow() && window->isVisible() &&
                window->windowTitle() == "Quenlix Help") {
                return window;
            }
        }
        return nullptr;
    }
    // Presses F1 in a control and runs `act` on the help window it opens.
    bool OpenHelpFrom(int controlId, const std::function<void(QWidget*)>& act) {
        // The key is handled before keyClick returns, so the help can be looked up at once. If
        // none is shown, `act` does not run and the result is false, which the callers check.
        QTest::keyClick(dlg.GetDlgItem(controlId), Qt::Key_F1);
        QWidget* help = ShownHelp();
        if (help != nullptr) {
            act(help);
        }
        return help != nullptr;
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
            // Closes the help again, so that the next control has to open it itself and cannot
            // pass on a window left over from the one before.
            QTest::keyClick(help, Qt::Key_Escape);
        })) << control.id;
        EXPECT_NE(text.find("c = \u221a(E/\u03c1)"), std::string::npos);
    }
}

// One way of closing the help; `name` labels the case and `close` acts on the open window.
struct CloseCase {
    const char* name;
    std::function<void(QWidget*)> close;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpCloses : public HelpTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(HelpCloses, AndLeavesTheCalculatorAsItWas) {
    // An area and a unit are entered first, so that a reset to the starting state would differ
    // from the snapshot.
    Type(dlg, IDC_AREA, "2");
    ClickEntry(dlg, IDC_AREA_UNIT, 1);
    const Snapshot before = Take();
    bool closed = false;
    EXPECT_TRUE(OpenHelpFrom(IDC_AREA, [&](QWidget* help) {
        GetParam().close(help);
        // Read inside the callback, straight after closing. The window must be hidden by then but
        // not yet destroyed, as the pointer is still used.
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
                      // Controls carry their numeric id as object name, which is how the tests
                      // find them without knowing their type.
                      QTest::mouseClick(help->findChild<QWidget*>(QString::number(IDOK)),
                                        Qt::LeftButton);
                  }},
        CloseCase{"CloseBox", [](QWidget* help) { help->close(); }}),
    CaseName());

// A reference window: the calculator stays usable beside it, and F1 again brings the
// same window forward.
TEST_F(HelpTest, StaysOpenWhileTheCalculatorIsUsed) {
    // An empty action leaves the help open for the steps that follow.
    ASSERT_TRUE(OpenHelpFrom(IDC_AREA, [](QWidget*) {}));
    QWidget* help = ShownHelp();
    EXPECT_FALSE(help->isModal());
    Type(dlg, IDC_AREA, "1");
    EXPECT_EQ(Text(dlg.m_editImpedance), kAluminumOneSquareInch);
    EXPECT_TRUE(help->isVisible());
    QTest::keyClick(dlg.GetDlgItem(IDC_MATERIAL), Qt::Key_F1);
    EXPECT_EQ(ShownHelp(), help);
    int helps = 0;
    for (QWidget* window : dlg.widget()->findChildren<QWidget*>()) {
        // Visibility is left out on purpose here: a second help that was made and then hidden
        // would be counted as well.
        helps += window->isWindow() && window->windowTitle() == "Quenlix Help";
    }
    EXPECT_EQ(helps, 1);
    QTest::keyClick(help, Qt::Key_Escape);
    QTest::keyClick(dlg.GetDlgItem(IDC_MATERIAL), Qt::Key_F1);
    EXPECT_EQ(ShownHelp(), help);  // shown again, not made anew
}

// It can be made larger, never smaller: its text fills it and reflows, the buttons
// keep to the bottom and the right.
TEST_F(HelpTest, GrowsWithItsWindowAndTheTextReflows) {
    ASSERT_TRUE(OpenHelpFrom(IDC_AREA, [](QWidget*) {}));
    QWidget* help = ShownHelp();
    auto* text = help->findChild<QPlainTextEdit*>(QString::number(IDC_HELP_TEXT));
    QWidget* close = help->findChild<QWidget*>(QString::number(IDOK));
    QWidget* about = help->findChild<QWidget*>(QString::number(IDC_HELP_ABOUT));
    const QSize before = help->size();
    const QRect textBefore = text->geometry(), closeBefore = close->geometry(),
                aboutBefore = about->geometry();
    // Grabbing the box makes it paint, which brings the text layout up to date before the first
    // line's width is read. Without it the width could still be that of the old size.
    const auto wrapWidth = [text] {
        text->grab();
        return text->document()->firstBlock().layout()->lineAt(0).width();
    };
    const qreal wrapBefore = wrapWidth();
    help->resize(before + QSize(300, 120));
    // The top left corner stays and the far edges move by the full growth. Close moves by both
    // amounts, About only down, as it keeps to the left.
    EXPECT_EQ(text->geometry(), textBefore.adjusted(0, 0, 300, 120));
    EXPECT_EQ(close->geometry(), closeBefore.translated(300, 120));
    EXPECT_EQ(about->geometry(), aboutBefore.translated(0, 120));
    // The window grew by 300 pixels; asking for more than 250 leaves some slack in the wrap width.
    EXPECT_GT(wrapWidth(), wrapBefore + 250);  // the lines wrap at the new width
    // The size before is also the minimum, so Qt holds the window there when asked for 100 pixels
    // less each way.
    help->resize(before - QSize(100, 100));
    EXPECT_EQ(help->size(), before);
}

// The focus ring of the help's text is drawn on a band inside its frame, never over
// the text: scrolled by keys and by the wheel, the text carries no piece of it.
TEST_F(HelpTest, TheFocusRingStaysOffTheScrolledText) {
    ASSERT_TRUE(OpenHelpFrom(IDC_AREA, [](QWidget*) {}));
    QWidget* help = ShownHelp();
    QApplication::setActiveWindow(help);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help, 5000));
    auto* text = help->findChild<QPlainTextEdit*>(QString::number(IDC_HELP_TEXT));
    text->setFocus(Qt::TabFocusReason);
    const QPalette& colours = text->palette();
    // The expected colour is worked out from the box's own palette, so the test holds under any
    // colour scheme in which the ring is made the same way.
    const QColor ring =
        StandingOut(colours.color(QPalette::Highlight),
                    {colours.color(QPalette::Window), colours.color(QPalette::Base),
                     colours.color(QPalette::Button)},
                    4.5);
    // Counts exact matches only, so blended pixels at the edges of letters are not taken for the
    // ring.
    const auto ringPixels = [&ring](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixelColor(x, y).rgb() == ring.rgb();
            }
        }
        return count;
    };
    // Proves that the colour is right and the ring is there; otherwise the count of zero at the
    // end would mean nothing.
    ASSERT_GT(ringPixels(text->grab().toImage()), 0) << "the ring is drawn";
    for (int page = 0; page < 3; ++page) {
        QTest::keyClick(text, Qt::Key_PageDown);
        text->viewport()->grab();
    }
    // An angle delta of -240 is two wheel notches of 120 towards the end of the text. It is sent
    // to the viewport, where a scroll area receives its wheel events.
    QWheelEvent wheel(QPointF(20, 20), text->viewport()->mapToGlobal(QPointF(20, 20)),
                      QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(text->viewport(), &wheel);
    // Makes sure that the text really scrolled before its pixels are judged.
    EXPECT_GT(text->verticalScrollBar()->value(), 0);
    // Only the viewport is grabbed this time. The earlier grab took the whole box, with the band
    // where the ring belongs.
    EXPECT_EQ(ringPixels(text->viewport()->grab().toImage()), 0);
}

// The About box is reached from the help window by keyboard alone: F1, Tab to the
// About button, Space.
TEST_F(HelpTest, AboutIsReachedByKeyboardFromTheHelp) {
    QString aboutCaption;
    EXPECT_TRUE(OpenHelpFrom(IDC_MODULUS, [&](QWidget* help) {
        // Set up before Space is pressed, because a modal box can hold up that key press until it
        // is closed. The finder passes over the help itself, and the action notes the caption and
        // closes the box.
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
    // The caption stays empty if no About box was ever found, so this also proves that it opened.
    EXPECT_EQ(aboutCaption, "About Quenlix");
}

// The help lets an engineer check a number: the factors the results are made with,
// and each material's values in both unit systems as the program shows them.
class HelpContents : public DialogFixture {
protected:
    // Makes the dialog without F1 and copies its text before the window is destroyed, so the tests
    // work on a plain string.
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

// The steps of the help, with the factors read from its text, done by hand for every
// material in both unit systems, give the window's digits.
TEST_F(HelpContents, ItsStepsGiveTheWindowsDigits) {
    const std::string text = HelpText();
    const std::size_t from = text.find("The program follows these steps");
    const std::size_t to = text.find("Each result is then shown", from);
    // One check covers both phrases: if the first is missing, `from` is npos, and a search
    // starting there finds nothing either.
    ASSERT_NE(to, std::string::npos);
    const std::string steps = text.substr(from, to - from);
    std::vector<double> factors;
    // A number after a times or a slash.
    const std::regex factor("(?:\xc3\x97|/) ([0-9]+(?:\\.[0-9]+)?(?:e[+-]?[0-9]+)?)");
    // Collects the factors in the order of the text. The pattern wants a space after the sign, so
    // a slash inside a unit such as ft/sec is passed over; group 1 holds the bare number.
    for (auto it = std::sregex_iterator(steps.begin(), steps.end(), factor);
         it != std::sregex_iterator(); ++it) {
        factors.push_back(NumberFrom((*it)[1].str()));
    }
    // The factors are told apart by position alone, so a step added to or dropped from the help
    // must stop the test here, before they are given names.
    ASSERT_EQ(factors.size(), 11u) << steps;
    const auto [paPerPsi, psiPerPa, kgPerLbm, lbmPerKg, mPerFt, inPerFt, in2PerCm2,
                perGravity, twice, siPerUs, endShare] = std::array<double, 11>{
        factors[0], factors[1], factors[2], factors[3], factors[4], factors[5],
        factors[6], factors[7], factors[8], factors[9], factors[10]};
    for (int material = 0; material < 7; ++material) {
        for (const int units : {0, 1}) {
            ClickEntry(dlg, IDC_MATERIAL, material);
            // Entry 0 of the unit lists is psi, lbm/in^3 and inch^2; entry 1 is Pa, kg/m^3 and
            // cm^2. The three lists are switched together.
            ClickEntry(dlg, IDC_MODULUS_UNIT, units);
            ClickEntry(dlg, IDC_DENSITY_UNIT, units);
            ClickEntry(dlg, IDC_AREA_UNIT, units);
            ReplaceText(dlg, IDC_AREA, "2.5");
            // Starts from the numbers the boxes show, as a reader with the help in hand would.
            const double e = NumberFrom(Text(dlg.m_editModulus));
            const double rho = NumberFrom(Text(dlg.m_editDensity));
            const double pa = units == 0 ? e * paPerPsi : e;
            const double kg = units == 0 ? rho * kgPerLbm : rho;
            const double lbm = units == 0 ? rho : rho * lbmPerKg;
            (void)psiPerPa;  // the window's test is on psi; the results need none
            RecalcResult byHand;
            // Aluminum in psi: 1e7 * 6891.2 = 6.8912e10 Pa and 0.1 * 27675 = 2767.5 kg/m^3, whose
            // quotient has the root 4990 m/sec. Divided by 0.3048 that is 1.637e4 ft/sec, and
            // times 12 it is 1.965e5 in/sec.
            byHand.speedMSec = std::sqrt(pa / kg);
            byHand.speedFtSec = byHand.speedMSec / mPerFt;
            byHand.speedInSec = byHand.speedFtSec * inPerFt;
            const double area = units == 0 ? 2.5 : 2.5 * in2PerCm2;
            // Keep this grouping: floating-point products round at each step, so another order can
            // change the last digit shown.
            byHand.center = ((lbm * perGravity) * byHand.speedInSec) * area * twice;
            byHand.centerSi = byHand.center * siPerUs;
            byHand.edge = byHand.center * endShare;
            byHand.edgeSi = byHand.edge * siPerUs;
            // The hand-made results go through the program's own formatting, so the strings can be
            // compared whole, with their padding.
            EXPECT_EQ(SpeedText(byHand), Text(dlg.m_editSpeed))
                << material << " " << units;
            EXPECT_EQ(ImpedanceText(byHand), Text(dlg.m_editImpedance))
                << material << " " << units;
        }
    }
}

// The worked examples are the window's: Steel, 2 cm^2, in SI shows 8079 N sec/m at the
// end, which the factors in another order miss.
TEST_F(HelpContents, ItsExamplesEndInTheWindowsNumbers) {
    const std::string text = HelpText();
    // The line breaks are part of the search, so 8079 N sec/m has to end its line.
    for (const char* line :
         {"For example, Aluminum with 1 inch^2, in psi, lbm/in^3 and inch^2:\r\n",
          "  shown: 1.965e+05 in/sec, 1.637e+04 ft/sec, 4990 m/sec; 101.8 and 50.9 lbf "
          "sec/in, 1.783e+04 and 8914 N sec/m\r\n",
          "And Steel with 2 cm^2, in Pa, kg/m^3 and cm^2:\r\n",
          "  A = 0.31000062 inch^2\r\n", "8079 N sec/m\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(HelpContents, ListsEveryMaterialAsTheProgramShowsIt) {
    const std::string text = HelpText();
    // Each line gives both unit systems, rounded to four digits. Steel: 3e7 * 6891.2 = 2.06736e11
    // appears as 2.067e+11 Pa, and 0.285 * 27675 = 7887.4 as 7887 kg/m^3.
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
            // Drops the padding in front of the number, which the help's text does not have. The
            // box must hold a value: with blanks alone there is no first character to cut at, and
            // substr throws.
            const auto shown = [](std::string box) {
                return box.substr(box.find_first_not_of(' '));
            };
            // Builds the piece of the material's line that surrounds the value, such as "E = 1e+07
            // psi" for the first unit and " psi = 6.891e+10 Pa;" for the second. The neighbouring
            // words keep a bare number elsewhere in the help from matching.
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
