/*
 * Drives the calculator as a user would, with clicks and keys, and compares the exact text of its
 * boxes. DialogTest covers the start state, unit and material changes, selection and tab order;
 * Accessible checks what Qt's accessibility interfaces report. EndingTest builds its own dialog
 * instead of using the fixture's, because DoModal creates and runs the window itself. Rows are
 * given by index, so the clicks depend on the list order that ListsKeepInsertionOrder pins down.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <set>

#include "platform/qt/multiline_edit.h"
#include "res/dialogs.h"
#include "res/resource.h"
#include "tests/case_name.h"
#include "tests/modal_watchdog.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/expected_texts.h"
#include "tests/ui/user_actions.h"

namespace {

class DialogTest : public DialogFixture {
protected:
    // These wrappers supply the fixture's dialog. The leading :: is needed because the member name
    // hides the helper of the same name.
    void ClickEntry(int listId, int row) { ::ClickEntry(dlg, listId, row); }
    void Type(int editId, const char* text) { ::Type(dlg, editId, text); }
    void ReplaceText(int editId, const char* text) { ::ReplaceText(dlg, editId, text); }
};

TEST_F(DialogTest, StateAfterStart) {
    EXPECT_EQ(dlg.m_listMaterial.GetCurSel(), 0);
    EXPECT_EQ(dlg.m_listModulusUnit.GetCurSel(), 0);
    EXPECT_EQ(dlg.m_listDensityUnit.GetCurSel(), 0);
    EXPECT_EQ(dlg.m_listAreaUnit.GetCurSel(), 0);
    // Values are padded on the left to 11 characters, so "1e+07" follows six spaces.
    EXPECT_EQ(Text(dlg.m_editModulus), "      1e+07");
    EXPECT_EQ(Text(dlg.m_editDensity), "        0.1");
    EXPECT_EQ(Text(dlg.m_editArea), "");
    EXPECT_EQ(Text(dlg.m_editSpeed), kAluminumSpeed);
    // A box without a result holds one space, while the untouched area box above is truly empty.
    EXPECT_EQ(Text(dlg.m_editImpedance), " ");
    EXPECT_EQ(g_nFormState, FORM_READY);
    // Focus starts on Exit, which TabVisitsControlsInTemplateOrder relies on for its first step.
    EXPECT_EQ(dlg.widget()->focusWidget(), dlg.GetDlgItem(IDCANCEL));
}

TEST_F(DialogTest, ListsKeepInsertionOrder) {
    // Sorting would put Pa, kg/m^3 and cm^2 first and so swap the meaning of rows 0 and 1 in the
    // unit lists.
    const std::vector<std::pair<int, QStringList>> lists{
        {IDC_MATERIAL,
         {"Aluminum", "Copper", "G10", "Graphite Epoxy", "Magnesium", "Steel", "Titanium",
          "Other"}},
        {IDC_MODULUS_UNIT, {"psi", "Pa"}},
        {IDC_DENSITY_UNIT, {"lbm/in^3", "kg/m^3"}},
        {IDC_AREA_UNIT, {"inch^2", "cm^2"}},
    };
    for (const auto& [id, entries] : lists) {
        QStringList shown;
        for (int row = 0; row < List(dlg, id)->count(); ++row) {
            shown << List(dlg, id)->item(row)->text();
        }
        EXPECT_EQ(shown, entries) << id;
    }
}

TEST_F(DialogTest, DensityUnitSwitchAndBack) {
    ClickEntry(IDC_DENSITY_UNIT, 1);
    // 0.1 lbm/in^3 is about 2768 kg/m^3. The speed is worked out again from the new unit, and in
    // in/sec its last digit moves from 1.965e+05 to 1.964e+05.
    EXPECT_EQ(Text(dlg.m_editDensity), "       2768");
    EXPECT_EQ(Text(dlg.m_editSpeed),
              "   1.964e+05 in/sec \r\n   1.637e+04 ft/sec \r\n\r\n        4990 m/sec ");
    ClickEntry(IDC_DENSITY_UNIT, 0);
    EXPECT_EQ(Text(dlg.m_editDensity), "        0.1");
    EXPECT_EQ(Text(dlg.m_editSpeed), kAluminumSpeed);
    EXPECT_EQ(Text(dlg.m_editModulus), "      1e+07");
}

TEST_F(DialogTest, TypingAndDeletingAnArea) {
    Type(IDC_AREA, "1");
    EXPECT_EQ(Text(dlg.m_editImpedance), kAluminumOneSquareInch);
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_Backspace);
    // Deleting the only digit clears the impedance, but the speed does not depend on the area and
    // must stay.
    EXPECT_EQ(Text(dlg.m_editImpedance), " ");
    EXPECT_EQ(Text(dlg.m_editSpeed), kAluminumSpeed);
}

TEST_F(DialogTest, ChoosingOtherBlanksValuesAndResultsButKeepsArea) {
    Type(IDC_AREA, "3");
    ClickEntry(IDC_MATERIAL, 7);
    EXPECT_EQ(Text(dlg.m_editModulus), " ");
    EXPECT_EQ(Text(dlg.m_editDensity), " ");
    EXPECT_EQ(Text(dlg.m_editSpeed), " ");
    EXPECT_EQ(Text(dlg.m_editImpedance), " ");
    EXPECT_EQ(Text(dlg.m_editArea), "3");
}

TEST_F(DialogTest, SteelInPascalsAndBack) {
    ClickEntry(IDC_MATERIAL, 5);
    EXPECT_EQ(Text(dlg.m_editSpeed), kSteelSpeed);
    ClickEntry(IDC_MODULUS_UNIT, 1);
    // The expected text implies a factor of about 6890 Pa per psi: 3e7 * 6890 = 2.067e11. A factor
    // of 6894.76 would print 2.068e+11 and fail.
    EXPECT_EQ(Text(dlg.m_editModulus), "  2.067e+11");
    EXPECT_EQ(Text(dlg.m_editSpeed),
              "   2.015e+05 in/sec \r\n    1.68e+04 ft/sec \r\n\r\n        5119 m/sec ");
    ClickEntry(IDC_MODULUS_UNIT, 0);
    EXPECT_EQ(Text(dlg.m_editModulus), "      3e+07");
    EXPECT_EQ(Text(dlg.m_editSpeed), kSteelSpeed);
}

TEST_F(DialogTest, UnitSwitchReplacesATypedModulusWithTheLibraryValue) {
    ClickEntry(IDC_MATERIAL, 5);
    // The typed 1e7 is discarded by the unit switch: the result is Steel's 3e7 psi in pascals, not
    // 1e7 converted. Other, which has no library value, behaves differently in the next test.
    ReplaceText(IDC_MODULUS, "1e7");
    ClickEntry(IDC_MODULUS_UNIT, 1);
    EXPECT_EQ(Text(dlg.m_editModulus), "  2.067e+11");
    EXPECT_EQ(Text(dlg.m_editDensity), "      0.285");
}

TEST_F(DialogTest, OtherReinterpretsTheNumberInTheNewUnit) {
    ClickEntry(IDC_MATERIAL, 7);
    Type(IDC_DENSITY, "0.1");
    Type(IDC_MODULUS, "1e7");
    EXPECT_EQ(Text(dlg.m_editSpeed), kAluminumSpeed);
    ClickEntry(IDC_MODULUS_UNIT, 1);
    // The leading space is the blank that choosing Other wrote, with the typing added after it.
    // The number itself is not converted.
    EXPECT_EQ(Text(dlg.m_editModulus), " 1e7");
    // Reading 1e7 as Pa instead of psi divides the modulus by about 6890 and the speed by its
    // square root, about 83: 1.965e+05 / 83 is about 2367 in/sec.
    EXPECT_EQ(Text(dlg.m_editSpeed),
              "        2367 in/sec \r\n       197.2 ft/sec \r\n\r\n       60.11 m/sec ");
}

TEST_F(DialogTest, AreaUnitKeepsTheNumberAndReadsItInTheNewUnit) {
    Type(IDC_AREA, "2");
    ClickEntry(IDC_AREA_UNIT, 1);
    EXPECT_EQ(Text(dlg.m_editArea), "2");
    // 2 cm^2 is 0.31 in^2, and 101.8 lbf sec/in for one square inch times 0.31 gives 31.56. The
    // edge value is half the center one, 15.78.
    EXPECT_EQ(
        Text(dlg.m_editImpedance),
        "Center Excitation \r\n\r\n       31.56 lbf sec/in \r\n        5526 N sec/m \r\n"
        "\r\nEdge Excitation \r\n\r\n       15.78 lbf sec/in \r\n        2763 N sec/m ");
}

TEST_F(DialogTest, ArrowKeysChooseMaterials) {
    QWidget* list = dlg.GetDlgItem(IDC_MATERIAL);
    // Moving the current row by key must recalculate just as a click does, so the test reads the
    // boxes and not only the selection.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(dlg.m_listMaterial.GetCurSel(), 1);
    EXPECT_EQ(Text(dlg.m_editModulus), "    1.6e+07");
    EXPECT_EQ(Text(dlg.m_editSpeed),
              "   1.385e+05 in/sec \r\n   1.154e+04 ft/sec \r\n\r\n        3518 m/sec ");
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(Text(dlg.m_editSpeed), kAluminumSpeed);
}

TEST_F(DialogTest, SelectionCannotBeCleared) {
    QListWidget* list = List(dlg, IDC_MATERIAL);
    const QPoint first = list->visualItemRect(list->item(0)).center();
    // In Qt a Ctrl+click on the selected entry of a single-selection list normally deselects it.
    // The second click must land below the last entry; if it hit one, the selected row would
    // change.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, first);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(5, list->viewport()->height() - 3));
    EXPECT_EQ(dlg.m_listMaterial.GetCurSel(), 0);
}

TEST_F(DialogTest, MaterialChangeRecalculatesOnce) {
    // Each recalculation with usable values writes one speed text; a recalculation
    // per value box write would show Copper's modulus with Aluminum's density first.
    auto* speedBox = qobject_cast<MultiLineEdit*>(dlg.GetDlgItem(IDC_SPEED));
    std::vector<std::string> speeds;
    // Blank texts are skipped, so clearing the box on the way to a new result does not count as a
    // recalculation.
    QObject::connect(speedBox, &MultiLineEdit::rawTextChanged, [&] {
        if (Text(dlg.m_editSpeed) != " ") {
            speeds.push_back(Text(dlg.m_editSpeed));
        }
    });
    ClickEntry(IDC_MATERIAL, 1);
    // Comparing the whole vector checks the number of results as well as the value: a second write
    // of the same speed would fail too.
    EXPECT_EQ(speeds, std::vector<std::string>{"   1.385e+05 in/sec \r\n   1.154e+04 "
                                               "ft/sec \r\n\r\n        3518 m/sec "});
}

TEST_F(DialogTest, TabVisitsControlsInTemplateOrder) {
    // The first Tab wraps from Exit to the material list, and the last one returns to Exit, so the
    // ten steps make a full circle. The multi-line result boxes must therefore pass Tab on and not
    // take it as text.
    const int order[] = {IDC_MATERIAL,  IDC_MODULUS,   IDC_DENSITY,      IDC_MODULUS_UNIT,
                         IDC_AREA,      IDC_AREA_UNIT, IDC_DENSITY_UNIT, IDC_SPEED,
                         IDC_IMPEDANCE, IDCANCEL};
    QWidget* window = dlg.widget();
    window->activateWindow();
    for (int id : order) {
        // The key goes to whatever has focus now, so one wrong stop also shifts the steps after
        // it.
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window->focusWidget(), dlg.GetDlgItem(id)) << id;
    }
}

// What a screen reader is told of each control: its own name, its role, the label
// that names it, and for the results what they hold.
struct AccessibleCase {
    const char* name;
    int id;
    QAccessible::Role role;
    const char* accessibleName;
    bool labelled;  // a label of the template names it
    // True for the two result boxes; the test checks only whether a description exists, not its
    // words.
    bool described;
};

void PrintTo(const AccessibleCase& c, std::ostream* os) {
    *os << c.name;
}

class Accessible : public DialogFixture,
                   public ::testing::WithParamInterface<AccessibleCase> {};

TEST_P(Accessible, EveryControlHasItsOwnNameRoleAndLabel) {
    const AccessibleCase& c = GetParam();
    // Qt owns and caches this interface, so the test must not delete it.
    QAccessibleInterface* control =
        QAccessible::queryAccessibleInterface(dlg.GetDlgItem(c.id));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(QAccessible::Name), c.accessibleName);
    EXPECT_EQ(control->role(), c.role);
    EXPECT_EQ(control->text(QAccessible::Description).isEmpty(), !c.described);
    int buddies = 0;
    for (const QLabel* label : dlg.widget()->findChildren<QLabel*>()) {
        // Each match adds 1, so two labels naming the same control fail just as a missing one
        // does.
        buddies += label->buddy() == dlg.GetDlgItem(c.id);
    }
    EXPECT_EQ(buddies, c.labelled ? 1 : 0);
    // Qt 6.4 reports a label relation for widgets, not for item views such as lists.
    if (c.role != QAccessible::List) {
        const auto labels = control->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), c.labelled ? 1 : 0);
        if (c.labelled) {
            EXPECT_EQ(labels.front().first->text(QAccessible::Name), c.accessibleName);
            EXPECT_EQ(labels.front().first->role(), QAccessible::StaticText);
        }
    }
}

// The unit lists and Exit have no label of their own, so their names must be set on the control
// itself.
INSTANTIATE_TEST_SUITE_P(
    Controls, Accessible,
    ::testing::Values(
        AccessibleCase{"Material", IDC_MATERIAL, QAccessible::List, "Select Material",
                       true, false},
        AccessibleCase{"Modulus", IDC_MODULUS, QAccessible::EditableText,
                       "Enter Elastic Modulus", true, false},
        AccessibleCase{"ModulusUnit", IDC_MODULUS_UNIT, QAccessible::List,
                       "Elastic Modulus unit", false, false},
        AccessibleCase{"Density", IDC_DENSITY, QAccessible::EditableText,
                       "Enter Mass Density", true, false},
        AccessibleCase{"DensityUnit", IDC_DENSITY_UNIT, QAccessible::List,
                       "Mass Density unit", false, false},
        AccessibleCase{"Area", IDC_AREA, QAccessible::EditableText,
                       "Enter Cross-Section Area", true, false},
        AccessibleCase{"AreaUnit", IDC_AREA_UNIT, QAccessible::List,
                       "Cross-Section Area unit", false, false},
        AccessibleCase{"Speed", IDC_SPEED, QAccessible::EditableText, "Speed of Sound",
                       true, true},
        AccessibleCase{"Impedance", IDC_IMPEDANCE, QAccessible::EditableText,
                       "Driving Point Impedance", true, true},
        AccessibleCase{"Exit", IDCANCEL, QAccessible::Button, "Exit", false, false}),
    CaseName());

TEST_F(DialogTest, NoTwoControlsShareAnAccessibleName) {
    std::set<QString> names;
    for (const DialogControl& control : kMainDialog.controls) {
        if (control.kind != ControlKind::Static) {
            // insert().second is false for a name already in the set. Two controls left without a
            // name would also collide, on the empty string.
            EXPECT_TRUE(names.insert(dlg.GetDlgItem(control.id)->accessibleName()).second)
                << control.id;
        }
    }
}

// Every way of ending the dialog ends DoModal, from every control.
struct EndCase {
    const char* name;
    int focusId;
    Qt::Key key;
    int result;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class EndingTest : public ::testing::TestWithParam<EndCase> {
protected:
    void SetUp() override { ResetProgramState(); }

    ModalWatchdog watchdog;
};

TEST_P(EndingTest, EndsTheModalRun) {
    const EndCase& c = GetParam();
    CImpedanceDlg dlg;
    // The zero timer fires only once DoModal's event loop runs, when the controls exist. Sent
    // before the call, the key would have no window; placed after it, the code would wait for a
    // run that nothing ends.
    QTimer::singleShot(0, [&] {
        QWidget* target = dlg.GetDlgItem(c.focusId);
        target->setFocus();
        QTest::keyClick(target, c.key);
    });
    EXPECT_EQ(dlg.DoModal(), c.result);
}

// Escape gives IDCANCEL from every kind of control. Enter gives IDOK except on Exit, where it
// presses the focused button. Both Qt::Key_Return and the keypad's Qt::Key_Enter are covered.
INSTANTIATE_TEST_SUITE_P(
    Keys, EndingTest,
    ::testing::Values(EndCase{"EscapeInExit", IDCANCEL, Qt::Key_Escape, IDCANCEL},
                      EndCase{"EnterOnExit", IDCANCEL, Qt::Key_Return, IDCANCEL},
                      EndCase{"SpaceOnExit", IDCANCEL, Qt::Key_Space, IDCANCEL},
                      EndCase{"EscapeInMaterialList", IDC_MATERIAL, Qt::Key_Escape,
                              IDCANCEL},
                      EndCase{"EnterInMaterialList", IDC_MATERIAL, Qt::Key_Return, IDOK},
                      EndCase{"EnterInUnitList", IDC_AREA_UNIT, Qt::Key_Enter, IDOK},
                      EndCase{"EscapeInValueBox", IDC_MODULUS, Qt::Key_Escape, IDCANCEL},
                      EndCase{"EnterInValueBox", IDC_AREA, Qt::Key_Return, IDOK},
                      EndCase{"EscapeInResultBox", IDC_SPEED, Qt::Key_Escape, IDCANCEL},
                      EndCase{"EnterInResultBox", IDC_IMPEDANCE, Qt::Key_Return, IDOK}),
    CaseName());

// This test and the next use the fixture without a parameter, so they must not call GetParam().
TEST_F(EndingTest, CloseBoxCancels) {
    CImpedanceDlg dlg;
    QTimer::singleShot(0, [&] { dlg.widget()->close(); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(EndingTest, ExitButtonClickCancels) {
    CImpedanceDlg dlg;
    QTimer::singleShot(
        0, [&] { QTest::mouseClick(dlg.GetDlgItem(IDCANCEL), Qt::LeftButton); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

}  // namespace
