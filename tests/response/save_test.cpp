// The save buttons: a name typed without a suffix takes the filter's. What a save
// refuses is the shared export's (tests/widgets).
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "tests/case_name.h"
#include "tests/popup_helpers.h"
#include "tests/response/response_fixture.h"

namespace {

// One save: the object name of the button, the file name as typed and the name the file must have
// on disk.
struct Typed {
    const char* name;
    const char* button;
    const char* typed;
    const char* saved;
};

void PrintTo(const Typed& c, std::ostream* os) {
    *os << c.name;
}

class SaveDialog : public ResponseFixture, public ::testing::WithParamInterface<Typed> {};

// Typed into the save dialog and Enter pressed, as a user saves.
TEST_P(SaveDialog, GivesANameWithoutASuffixTheFilters) {
    const Typed& c = GetParam();
    Type(dlg, IDC_AREA, "1");
    QTemporaryDir folder;
    // The whole path is typed, so the file lands in the temporary folder whatever folder the
    // dialog shows.
    const QString typed = folder.filePath(QString::fromLatin1(c.typed));
    // Set up before the click: the dialog is modal, and the code after the click runs once it has
    // closed.
    WhenOpened([] { return QApplication::activeModalWidget(); },
               [typed](QWidget* opened) {
                   auto* dialog = qobject_cast<QFileDialog*>(opened);
                   ASSERT_NE(dialog, nullptr);
                   auto* name =
                       dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                   ASSERT_NE(name, nullptr);
                   name->setText(typed);
                   QTest::keyClick(name, Qt::Key_Return);
               });
    QTest::mouseClick(window->findChild<QPushButton*>(c.button), Qt::LeftButton);
    // The whole listing is compared, so a second file under the name as typed would fail too.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QString::fromLatin1(c.saved)});
}

// "chart.image" keeps its own suffix though PNG is saved, and "sweep.csv" does not become
// "sweep.csv.csv".
INSTANTIATE_TEST_SUITE_P(
    TheFilters, SaveDialog,
    ::testing::Values(Typed{"Png", "savePng", "chart", "chart.png"},
                      Typed{"Svg", "saveSvg", "chart", "chart.svg"},
                      Typed{"Csv", "saveCsv", "sweep", "sweep.csv"},
                      Typed{"ASuffixOfTheUsers", "savePng", "chart.image", "chart.image"},
                      Typed{"TheFiltersOwn", "saveCsv", "sweep.csv", "sweep.csv"}),
    CaseName());

}  // namespace
