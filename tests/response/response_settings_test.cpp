/*
 * Checks that a response window's inputs survive closing and reopening through an ini file, and
 * that unusable contents give way to defaults. A test changes the boxes and lists, destroys the
 * window, builds another and compares what it shows, gathered into one value by Read. The torn
 * cases start from the other side: they write raw bytes to the file first, then open a window on
 * them. The file is the only state passed from one window to the next, so each window must be
 * closed before its successor opens.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "calc/results.h"
#include "calc/units.h"
#include "response/response_chart.h"
#include "response/response_window.h"
#include "tests/case_name.h"
#include "tests/retype.h"
#include "tests/ui/dialog_fixture.h"
#include "widgets/kept_settings.h"

namespace {

// The window's inputs, as a user sees them.
struct Shown {
    // The order of the members matters: kDefaults, the expected values and Read all fill them by
    // position.
    QString length;
    int lengthUnit;
    QString lossFactor;
    int ends;
    QString from, to;
    int unit;
    int points;
    int quantity, scale;
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument type and uses it to print both sides of a failed comparison,
// in the members' order.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.length.toStdString() << " " << shown.lengthUnit << " "
         << shown.lossFactor.toStdString() << " " << shown.ends << " "
         << shown.from.toStdString() << " " << shown.to.toStdString() << " " << shown.unit
         << " " << shown.points << " " << shown.quantity << " " << shown.scale;
}

const Shown kDefaults{"40", 0, "0.01", 0, "10", "1e+05", 0, 400, 0, 0};

QString SettingsFile() {
    return QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")))
        .filePath(QStringLiteral("quenlix/quenlix.ini"));
}

// Returns void because ASSERT_TRUE needs it. The file is closed, and so flushed, when the function
// returns, before a window reads it.
void WriteSettings(const QByteArray& bytes) {
    // QFile creates a missing file but not its folder.
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A window of its own, opened and closed as the program opens and closes it.
class ResponseSettings : public DialogFixture {
protected:
    // Call Close before opening again: the assignment builds the new window before it destroys the
    // old one. With no parent, the pointer is the window's sole owner.
    void Open() { window = std::make_unique<ResponseWindow>(nullptr); }
    void Close() { window.reset(); }

    template <class Widget = QLineEdit>
    Widget* Child(const char* name) const {
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }
    void Retype(const char* box, const char* text) const { RetypeBox(*Child(box), text); }
    Shown Read() const {
        return {Child("length")->text(),
                Child<QComboBox>("lengthUnit")->currentIndex(),
                Child("lossFactor")->text(),
                Child<QComboBox>("ends")->currentIndex(),
                Child("from")->text(),
                Child("to")->text(),
                Child<QComboBox>("impedanceUnit")->currentIndex(),
                Child<QSpinBox>("points")->value(),
                Child<QComboBox>("quantity")->currentIndex(),
                Child<QComboBox>("scale")->currentIndex()};
    }

    std::unique_ptr<ResponseWindow> window;
};

TEST_F(ResponseSettings, LiveInTheUsersConfigFolder) {
    // Ties the path the tests write and read to the one the program uses; the torn cases depend on
    // the two being equal.
    EXPECT_EQ(OpenKeptSettings()->fileName(), SettingsFile());
    Open();
    Close();
    EXPECT_TRUE(QFile::exists(SettingsFile()));
}

TEST_F(ResponseSettings, ComeBackAtTheNextOpening) {
    Open();
    EXPECT_EQ(Read(), kDefaults);
    Retype("length", "12.5");
    QTest::keyClick(Child<QComboBox>("lengthUnit"), Qt::Key_Down);
    Retype("lossFactor", "0.05");
    QTest::keyClick(Child<QComboBox>("ends"), Qt::Key_Down);
    Retype("from", "20");
    Retype("to", "5e3");
    QTest::keyClick(Child<QComboBox>("impedanceUnit"), Qt::Key_Down);
    // Selected first so that the typed digits replace the 400 instead of joining it.
    Child<QSpinBox>("points")->selectAll();
    QTest::keyClicks(Child<QSpinBox>("points"), "800");
    QTest::keyClick(Child<QComboBox>("quantity"), Qt::Key_Down);
    QTest::keyClick(Child<QComboBox>("quantity"), Qt::Key_Down);
    QTest::keyClick(Child<QComboBox>("scale"), Qt::Key_Down);
    Close();
    Open();
    // The number comes back, not the typed text: 5e3 returns as 5000. Two steps down the quantity
    // list give index 2.
    EXPECT_EQ(Read(), (Shown{"12.5", 1, "0.05", 1, "20", "5000", 1, 800, 2, 1}));
    // The chart shows what was kept.
    EXPECT_EQ(window->chart().quantity().quantity, Quantity::Accelerance);
    EXPECT_TRUE(window->chart().quantity().decibels);
}

// The wave and a beam's ends, each in its own list: the bar's ends stay as they were.
TEST_F(ResponseSettings, KeepTheWaveAndTheBeamsEnds) {
    Open();
    QTest::keyClick(Child<QComboBox>("wave"), Qt::Key_Down);
    // isHidden asks about the list itself; isVisible would also depend on the window being shown.
    EXPECT_TRUE(Child<QComboBox>("ends")->isHidden());
    EXPECT_FALSE(Child<QComboBox>("beamEnds")->isHidden());
    QTest::keyClick(Child<QComboBox>("beamEnds"), Qt::Key_Down);
    QTest::keyClick(Child<QComboBox>("beamEnds"), Qt::Key_Down);
    Close();
    Open();
    EXPECT_EQ(Child<QComboBox>("wave")->currentIndex(), 1);
    EXPECT_EQ(Child<QComboBox>("beamEnds")->currentIndex(), 2);
    EXPECT_EQ(Child<QComboBox>("ends")->currentIndex(), 0);
    EXPECT_TRUE(Child<QComboBox>("ends")->isHidden());
    EXPECT_FALSE(Child<QComboBox>("beamEnds")->isHidden());
}

// The calculator's area in cm^2 suggests a first bar in cm, unless one was kept.
TEST_F(ResponseSettings, WinOverTheUnitsTheAreaSuggests) {
    Open();
    Retype("length", "30");
    Close();
    Open();
    RecalcInput input;
    input.areaUnit = UnitSystem::Si;
    // Called directly, since this window is opened apart from the calculator.
    window->follow(input, ComputeResults(input));
    EXPECT_EQ(Child("length")->text(), "30");
    EXPECT_EQ(Child<QComboBox>("lengthUnit")->currentIndex(), 0);
}

TEST_F(ResponseSettings, LeaveOutANumberBeingTyped) {
    Open();
    Retype("length", "12.");
    Retype("from", "abc");
    Close();
    Open();
    // An unfinished 12. comes back as the number 12, while abc holds no number and leaves the
    // default 10.
    EXPECT_EQ(Child("length")->text(), "12");
    EXPECT_EQ(Child("from")->text(), "10");
}

struct TornCase {
    const char* name;
    QByteArray bytes;
    Shown shown;
};

// Bytes no settings file holds, a NUL among them.
constexpr char kGarbage[] = "\x00\xff[[[=\x01\n=\n\xfe\xfe\n[response\nlength";

// The format entry decides for the whole group: with 2, or none, even a valid length=12 is
// dropped. With 1 each value stands alone, so a bad length gives 40 while lossFactor=0.05 beside
// it is kept. QSettings reads an unquoted 1, 2 as a list and a quoted one as a single string, so
// both forms appear.
const TornCase kTorn[] = {
    {"Garbage", QByteArray(kGarbage, sizeof kGarbage - 1), kDefaults},
    {"WrongKindsAndLimits",
     "[response]\nformat=1\nlength=abc\nlengthUnit=7\nlossFactor=2\nends=\"1, 2\"\n"
     "from=-5\nto=1e12\nimpedanceUnit=1.5\npoints=0\nquantity=3\nscale=-1\n",
     kDefaults},
    {"AListWhereANumberBelongs", "[response]\nformat=1\nlength=1, 2\n", kDefaults},
    {"ACommaWrittenNumber", "[response]\nformat=1\nlossFactor=\"0,05\"\n", kDefaults},
    {"GoodValuesAmongBadOnes",
     "[response]\nformat=1\nlength=abc\nlossFactor=0.05\npoints=1000001\nends=1\n"
     "quantity=1\n",
     {"40", 0, "0.05", 1, "10", "1e+05", 0, 400, 1, 0}},
    {"ANewerVersionsGroup", "[response]\nformat=2\nlength=12\nends=1\n", kDefaults},
    {"NoFormat", "[response]\nlength=12\n", kDefaults},
};

void PrintTo(const TornCase& c, std::ostream* out) {
    *out << c.name;
}

// Adds the parameter to a fixture that is already a test class; TestWithParam would bring in a
// second Test base.
class TornSettings : public ResponseSettings,
                     public ::testing::WithParamInterface<TornCase> {};

TEST_P(TornSettings, AreIgnoredValueByValueAndWrittenAnew) {
    WriteSettings(GetParam().bytes);
    Open();
    EXPECT_EQ(Read(), GetParam().shown);
    Close();
    // Read back without the window, to show that closing left a readable file with format 1,
    // whatever it held before.
    QSettings written(SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(written.status(), QSettings::NoError);
    EXPECT_EQ(written.value("response/format").toString(), "1");
    EXPECT_EQ(written.value("response/length").toString(), GetParam().shown.length);
    EXPECT_EQ(written.value("response/ends").toString(),
              QString::number(GetParam().shown.ends));
    // The rewritten file must give the same inputs as the torn one did.
    Open();
    EXPECT_EQ(Read(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Files, TornSettings, ::testing::ValuesIn(kTorn), CaseName());

}  // namespace
