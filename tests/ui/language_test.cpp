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
    QWidget* box = dlg.GetDlgItem(IDC_AREA);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(3, 3),
                            box->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(box, &click);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    const QString undo = menu->findChild<QAction*>(QStringLiteral("edit-undo"))->text();
    menu->close();
    EXPECT_EQ(undo.contains(QStringLiteral("Undo")), !German()) << undo.toStdString();
    Type(dlg, IDC_AREA, "2,5");
    const std::string comma = Text(dlg.m_editImpedance);
    ReplaceText(dlg, IDC_AREA, German() ? "2.5" : "2");
    EXPECT_EQ(comma, Text(dlg.m_editImpedance));
}

}  // namespace
