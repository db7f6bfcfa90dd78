// Saving the chart or the sweep: only into a file or under a new name, never over a
// pipe, a device or a folder; a name without a suffix takes the filter's.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include "tests/case_name.h"
#include "tests/popup_helpers.h"
#include "tests/response/response_fixture.h"

namespace {

struct Refused {
    const char* name;
    const char* path;  // in the scratch folder
    const char* reason;
};

void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

class SaveRefuses : public ResponseFixture,
                    public ::testing::WithParamInterface<Refused> {
protected:
    // A pipe, a folder and links to each, in a scratch folder.
    void SetUp() override {
        ResponseFixture::SetUp();
        Type(dlg, IDC_AREA, "1");
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        ASSERT_EQ(symlink(Path("pipe").c_str(), Path("to-pipe").c_str()), 0);
        ASSERT_EQ(symlink(Path("folder").c_str(), Path("to-folder").c_str()), 0);
    }
    std::string Path(const char* name) const {
        return folder.filePath(QString::fromLatin1(name)).toStdString();
    }
    QTemporaryDir folder;
};

// Each format refused with the reason, and the folder as it was: the pipe still a
// pipe, no temporary file left.
TEST_P(SaveRefuses, WhatIsNotAFile) {
    const Refused& c = GetParam();
    const QString path = QString::fromStdString(Path(c.path));
    for (const auto format : {ResponseWindow::Export::Png, ResponseWindow::Export::Svg,
                              ResponseWindow::Export::Csv}) {
        EXPECT_EQ(window->save(format, path),
                  "Could not save " + path + ": " + QString::fromLatin1(c.reason));
    }
    struct stat pipe {};
    ASSERT_EQ(lstat(Path("pipe").c_str(), &pipe), 0);
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                             QDir::System),
              (QStringList{"folder", "pipe", "to-folder", "to-pipe"}));
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("folder"))).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    ThePlaces, SaveRefuses,
    ::testing::Values(Refused{"APipe", "pipe", "it is a device or a pipe, not a file"},
                      Refused{"ALinkToAPipe", "to-pipe",
                              "it is a device or a pipe, not a file"},
                      Refused{"AFolder", "folder", "it is a folder"},
                      Refused{"ALinkToAFolder", "to-folder", "it is a folder"}),
    CaseName());

// A device: only asked once a pipe is refused, so that a save that would replace
// one never reaches /dev/null.
TEST_F(SaveRefuses, ADevice) {
    const QString pipe = QString::fromStdString(Path("pipe"));
    ASSERT_NE(window->save(ResponseWindow::Export::Csv, pipe), "");
    EXPECT_EQ(window->save(ResponseWindow::Export::Csv, QStringLiteral("/dev/null")),
              "Could not save /dev/null: it is a device or a pipe, not a file");
    struct stat device {};
    ASSERT_EQ(lstat("/dev/null", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
}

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
    const QString typed = folder.filePath(QString::fromLatin1(c.typed));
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
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QString::fromLatin1(c.saved)});
}

INSTANTIATE_TEST_SUITE_P(
    TheFilters, SaveDialog,
    ::testing::Values(Typed{"Png", "savePng", "chart", "chart.png"},
                      Typed{"Svg", "saveSvg", "chart", "chart.svg"},
                      Typed{"Csv", "saveCsv", "sweep", "sweep.csv"},
                      Typed{"ASuffixOfTheUsers", "savePng", "chart.image", "chart.image"},
                      Typed{"TheFiltersOwn", "saveCsv", "sweep.csv", "sweep.csv"}),
    CaseName());

}  // namespace
