// The language chosen from the desktop's list, in the window as on the command line:
// the caption, Qt's own menu of a value box and the reading of a decimal comma all
// speak it. CTest runs this under each list, with the language it must come to in
// QUENLIX_EXPECTED_LANGUAGE (en or de).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include "res/resource.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"

namespace {

bool German() {
    return qEnvironmentVariable("QUENLIX_EXPECTED_LANGUAGE") == QLatin1String("de");
}

class ChosenLanguage : public DialogFixture {};

TEST_F(ChosenLanguage, TheWindowQtsMenusAndTheNumbersAgree) {
    EXPECT_EQ(dlg.widget()->windowTitle().startsWith(QStringLiteral("Eingangsimpedanz")),
              German());
    const QString undo = UndoEntryOfContextMenu(dlg.GetDlgItem(IDC_AREA));
    ASSERT_FALSE(undo.isEmpty()) << "no context menu with an Undo entry";
    EXPECT_EQ(undo.contains(QStringLiteral("Undo")), !German()) << undo.toStdString();
    Type(dlg, IDC_AREA, "2,5");
    const std::string comma = Text(dlg.m_editImpedance);
    ReplaceText(dlg, IDC_AREA, German() ? "2.5" : "2");
    EXPECT_EQ(comma, Text(dlg.m_editImpedance));
}

}  // namespace
