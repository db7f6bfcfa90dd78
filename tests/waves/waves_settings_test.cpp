/*
 * Checks that what a user enters in the waves window outlives the window. The tests open a window,
 * fill its boxes, destroy it and read the boxes of a second one, so values can pass between the
 * two only through what was stored. The last test writes the settings file itself before opening,
 * to see how bad values are received.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "calc/materials.h"
#include "calc/results.h"
#include "tests/retype.h"
#include "tests/ui/dialog_fixture.h"
#include "waves/waves_window.h"

namespace {

// The path is built from the environment at each call; the torn-file test must write exactly where
// the window will read.
QString SettingsFile() {
    return QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")))
        .filePath(QStringLiteral("quenlix/quenlix.ini"));
}

// A window of its own, opened and closed as the program opens and closes it, on a
// material the calculator shows as `material`.
class WavesSettings : public DialogFixture {
protected:
    void Open(MaterialId material) {
        // Close an open window first: assigning over it would construct the new one before the old
        // one is destroyed.
        window = std::make_unique<WavesWindow>(nullptr, dlg);
        // The numbers stay the same for each material, so two openings differ in the material
        // alone.
        RecalcInput input{1e7,
                          0.1,
                          1,
                          material,
                          UnitSystem::UsCustomary,
                          UnitSystem::UsCustomary,
                          UnitSystem::UsCustomary};
        window->follow(input, ComputeResults(input));
    }
    void Close() { window.reset(); }

    template <class Widget = QLineEdit>
    Widget* Child(const char* name) const {
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }
    QString Text(const char* name) const { return Child(name)->text(); }
    void Retype(const char* box, const char* text) const { RetypeBox(*Child(box), text); }
    // Steps downwards only: an index above the current entry's is reached, a lower one changes
    // nothing, and one past the last entry would never end the loop.
    void Choose(const char* list, int index) const {
        auto* box = Child<QComboBox>(list);
        while (box->currentIndex() < index) {
            QTest::keyClick(box, Qt::Key_Down);
        }
    }

    std::unique_ptr<WavesWindow> window;
};

constexpr int kTube = 2;

TEST_F(WavesSettings, ComeBackAtTheNextOpening) {
    Open(MaterialId::Other);
    Choose("sectionKind", kTube);
    Choose("lengthUnit", 1);
    Retype("outerDiameter", "2");
    Retype("wall", "0.25");
    Retype("frequency", "2500");
    Retype("thickness", "0.5");
    Retype("poisson", "0.3");
    Retype("shearModulus", "4e6");
    Close();
    Open(MaterialId::Other);
    EXPECT_EQ(Child<QComboBox>("sectionKind")->currentIndex(), kTube);
    EXPECT_EQ(Child<QComboBox>("lengthUnit")->currentIndex(), 1);
    EXPECT_EQ(Text("outerDiameter"), "2");
    EXPECT_EQ(Text("wall"), "0.25");
    // Never typed here, so it keeps its default: the tube's outer diameter has not leaked into it.
    EXPECT_EQ(Text("diameter"), "1");
    EXPECT_EQ(Text("frequency"), "2500");
    EXPECT_EQ(Text("thickness"), "0.5");
    EXPECT_EQ(Text("poisson"), "0.3");
    // The number comes back, not the typed characters: "4e6" is rewritten as "4e+06".
    EXPECT_EQ(Text("shearModulus"), "4e+06");
}

// A library material's Poisson's ratio and shear modulus are the window's numbers,
// not the user's: the ones last typed stay kept under them.
TEST_F(WavesSettings, KeepOnlyTheTypedPoissonsRatioAndShearModulus) {
    Open(MaterialId::Other);
    Retype("poisson", "0.3");
    Retype("shearModulus", "4e6");
    Close();
    Open(MaterialId::Aluminum);
    EXPECT_TRUE(Child("poisson")->isReadOnly());
    EXPECT_NE(Text("poisson"), "0.3");
    // Closing while Aluminum's ratio is shown must not store it over the typed 0.3.
    Close();
    Open(MaterialId::Other);
    EXPECT_EQ(Text("poisson"), "0.3");
    EXPECT_EQ(Text("shearModulus"), "4e+06");
}

TEST_F(WavesSettings, OfATornFileAreIgnoredValueByValue) {
    // Opening a file for writing does not create its folder.
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Good and bad values alternate: lengthUnit=1 and thickness=0.5 must survive beside an entry 9
    // that falls back to 0, a frequency above the 1e9 limit and a ratio of 0.5, just outside its
    // range. The last two bytes form no key at all.
    file.write(
        "[waves]\nformat=1\nsectionKind=9\nlengthUnit=1\ndiameter=-1\nwidth=x\n"
        "frequency=2e9\nthickness=0.5\npoisson=0.5\nshearModulus=\"1, 2\"\n\x01\xff");
    // Flushes the text to disk before the window reads it.
    file.close();
    Open(MaterialId::Other);
    EXPECT_EQ(Child<QComboBox>("sectionKind")->currentIndex(), 0);
    EXPECT_EQ(Child<QComboBox>("lengthUnit")->currentIndex(), 1);
    EXPECT_EQ(Text("diameter"), "1");
    EXPECT_EQ(Text("width"), "1");
    EXPECT_EQ(Text("frequency"), "1000");
    EXPECT_EQ(Text("thickness"), "0.5");
    EXPECT_EQ(Text("poisson"), "0.33");  // the window's first material's
    EXPECT_EQ(Text("shearModulus"), "");
}

}  // namespace
