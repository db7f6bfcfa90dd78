/*
 * Checks that the fit worked out for a dialog is kept in a file under the cache folder, used for
 * the next window, and dropped when it no longer applies. A correct recall looks just like a fresh
 * measurement, so the tests overwrite the kept units with absurd ones and see whether the next
 * window shows them. The expected layout comes from the same template measured in an empty cache
 * folder. XDG_CACHE_HOME and the application font belong to the whole process, so tests that
 * change them must put them back before the next step.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <vector>

#include "tests/platform/test_dialogs.h"

namespace {

// The test dialog with another text on a button, as another language would give it.
inline constexpr std::array kRenamedControls{
    kTestControls[0],
    kTestControls[1],
    kTestControls[2],
    kTestControls[3],
    DialogControl{IDCANCEL, ControlKind::DefPushButton, 84, 40, 30, 12,
                  "Cancel the whole thing", ctl::TabStop},
};
// The ID is that of kTestDialog, so both share one memory file and this dialog meets the fit kept
// for the other.
inline constexpr DialogTemplate kRenamedDialog{
    kTestDialog.id,        kTestDialog.cx,    kTestDialog.cy,  kTestDialog.caption,
    kTestDialog.pointSize, kTestDialog.style, kRenamedControls};

// The window's size, its font's point size and each control's place.
struct Places {
    QSize window;
    int pointSize;
    std::vector<QRect> controls;
    bool operator==(const Places&) const = default;
};

// Prints only the first control, so two unequal Places can read the same in a failure message. The
// list must not be empty.
void PrintTo(const Places& places, std::ostream* os) {
    *os << places.window.width() << 'x' << places.window.height() << " at "
        << places.pointSize << " pt, first control " << places.controls.front().x() << ','
        << places.controls.front().y() << ' ' << places.controls.front().width() << 'x'
        << places.controls.front().height();
}

Places FittedPlaces(const DialogTemplate& dialogTemplate) {
    RecordingDialog dlg(dialogTemplate);
    dlg.Create();
    // The top-level window is reached through the IDOK button, so a template passed here needs
    // one.
    const QWidget* window = dlg.GetDlgItem(IDOK)->window();
    Places places{window->size(), window->font().pointSize(), {}};
    for (const DialogControl& control : dialogTemplate.controls) {
        // Geometry is read while the window still exists; DestroyWindow comes after the loop.
        places.controls.push_back(dlg.GetDlgItem(control.id)->geometry());
    }
    dlg.DestroyWindow();
    return places;
}

// Each test with a cache folder of its own.
class FitMemory : public ::testing::Test {
protected:
    // m_before and m_font are initialised before this body runs, so they hold the values from
    // before the switch.
    FitMemory() { UseCache(m_cache.path()); }
    ~FitMemory() override {
        UseCache(m_before);
        QApplication::setFont(m_font);
    }

    static void UseCache(const QString& folder) {
        qputenv("XDG_CACHE_HOME", folder.toUtf8());
    }

    // Names the file in m_cache even while UseCache points somewhere else.
    QString memoryFile() const {
        return m_cache.path() + QStringLiteral("/quenlix/window-fit-") +
               QString::number(kTestDialog.id);
    }

    // A missing file and an empty one both give an empty result.
    QByteArray memory() const {
        QFile file(memoryFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The fit kept for the dialog says base units of 99 and 99: a window that shows
    // them was not measured.
    void poisonMemory() const {
        QByteArray kept = memory();
        ASSERT_FALSE(kept.isEmpty());
        const qsizetype lineEnd = kept.indexOf('\n');
        const QByteArray pointSize = kept.left(kept.indexOf(' '));
        // Only the two units on the first line change: "9 7 15" would become "9 99 99", with the
        // lines after it kept.
        kept.replace(0, lineEnd, pointSize + " 99 99");
        QFile file(memoryFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kept);
    }

    // What a window measured afresh, in an empty cache folder, looks like.
    static Places MeasuredPlaces(const DialogTemplate& dialogTemplate) {
        // This folder is removed on return but XDG_CACHE_HOME still names it, so a caller that
        // goes on must call UseCache again.
        const QTemporaryDir empty;
        UseCache(empty.path());
        return FittedPlaces(dialogTemplate);
    }

    QTemporaryDir m_cache;
    QString m_before = qEnvironmentVariable("XDG_CACHE_HOME");
    QFont m_font = QApplication::font();
};

}  // namespace

TEST_F(FitMemory, ASecondWindowIsPlacedFromTheFirstOnesFit) {
    ASSERT_TRUE(memory().isEmpty());
    const Places first = FittedPlaces(kTestDialog);
    EXPECT_FALSE(memory().isEmpty());
    EXPECT_EQ(FittedPlaces(kTestDialog), first);
    poisonMemory();
    const Places recalled = FittedPlaces(kTestDialog);
    // At a base of 99 a button 30 units wide takes 30 * 99 / 4 = 742.5, rounded to 743 pixels, so
    // a recalled fit cannot be mistaken for a measured one.
    EXPECT_GT(recalled.window.width(), first.window.width()) << "the kept fit was used";
}

TEST_F(FitMemory, WhatChangesTheFitIsMeasuredAgain) {
    struct Change {
        const char* what;
        const DialogTemplate& dialogTemplate;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"nothing but the memory", kTestDialog, [this] { QFile(memoryFile()).remove(); }},
        {"a button's text", kRenamedDialog, [] {}},
        {"the font", kTestDialog,
         [] {
             QFont font(QStringLiteral("DejaVu Serif"));
             QApplication::setFont(font);
         }},
        {"a torn memory", kTestDialog,
         [this] {
             QFile file(memoryFile());
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // Half the file is left, so it exists and can be read but is incomplete.
             file.resize(file.size() / 2);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Makes sure there is a kept fit to poison, whatever the round before left behind.
        FittedPlaces(kTestDialog);
        poisonMemory();
        change.make();
        const Places fitted = FittedPlaces(change.dialogTemplate);
        // Measured while the change is still in force; restoring the font earlier would compare
        // two different fonts.
        EXPECT_EQ(fitted, MeasuredPlaces(change.dialogTemplate));
        UseCache(m_cache.path());
        QApplication::setFont(m_font);
    }
}

// A cache folder that cannot be made: each window is measured, as without one.
TEST_F(FitMemory, NoFolderForItNoHarm) {
    QTemporaryDir folder;
    // A plain file takes the name the memory's folder needs, so that folder cannot be created.
    QFile blocker(folder.filePath(QStringLiteral("quenlix")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    UseCache(folder.path());
    const Places fitted = FittedPlaces(kTestDialog);
    EXPECT_EQ(fitted, MeasuredPlaces(kTestDialog));
    UseCache(folder.path());
    // A second window in the same blocked folder must be measured to the same result.
    EXPECT_EQ(FittedPlaces(kTestDialog), fitted);
}
