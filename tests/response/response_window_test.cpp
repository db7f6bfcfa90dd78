/*
 * Drives the response window and its calculator as a user does, by typing, keys and entry changes,
 * then checks the chart, the readout, the messages and the saved files. Most tests type an area
 * first, because the chart has no response without one. Expected values come from another source
 * than the chart: the calculator's impedance box, the shell's CSV, or the bar model called
 * directly. Saves go to temporary folders, and their files are read back and compared with what
 * the window shows.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/case_name.h"
#include "tests/response/response_fixture.h"
#include "tests/response/shell_output.h"

namespace {

// Cuts the spaces at both ends: " 101.8 " has its first other character at 1 and its last at 5, so
// 5 - 1 + 1 = 5 characters are kept. The text needs at least one character that is not a space;
// otherwise first is npos and substr throws.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Read in binary so that a comparison sees the bytes as they are on disk. A file that cannot be
// opened gives an empty string, which then fails the caller's comparison.
std::string Contents(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ResponseWindowTest : public ResponseFixture {};

TEST_F(ResponseWindowTest, FollowsAKeystrokeInTheCalculator) {
    EXPECT_FALSE(Chart().hasResponse());  // no area yet: no impedance
    EXPECT_FALSE(Chart().message().isEmpty());
    Type(dlg, IDC_AREA, "1");
    ASSERT_TRUE(Chart().hasResponse());
    // A copy of the value, because the next key gives the chart another curve.
    const auto one = *Chart().curve(Drive::Edge).impedances[10];
    // Typing adds to what the box holds, so "1" becomes "10". Impedance is proportional to area,
    // hence the ratio of 10 below.
    Type(dlg, IDC_AREA, "0");  // 10
    ASSERT_TRUE(Chart().hasResponse());
    EXPECT_NEAR(std::abs(*Chart().curve(Drive::Edge).impedances[10]) / std::abs(one), 10,
                1e-12);
    // Selecting everything and deleting it empties the box, which must take the response away
    // again, as at the start of the test.
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_Backspace);
    EXPECT_FALSE(Chart().hasResponse());
}

TEST_F(ResponseWindowTest, TheDashedLinesAreTheCalculatorsNumbers) {
    Type(dlg, IDC_AREA, "1");
    // 101.8 and 50.9 lbf sec/in, as the impedance box shows them.
    std::istringstream lines(Text(dlg.m_editImpedance));
    // Holds the center's number first and the end's second, in the order of the box's lines. The
    // center's is twice the end's, since waves leave a driven center both ways.
    std::vector<std::string> shown;
    for (std::string line; std::getline(lines, line);) {
        // The box's lines in other units are passed over. Of a line that is kept, only the part
        // before the unit is compared, so the label must show the same digits, rounded alike.
        if (line.find("lbf sec/in") != std::string::npos) {
            shown.push_back(Trimmed(line.substr(0, line.find("lbf"))));
        }
    }
    // Stops the test here if a line is missing, since both elements are indexed below.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(Chart().infiniteBarLabel(Drive::Center).toStdString(),
              "2ρcA = " + shown[0] + " lbf sec/in, infinite bar, center");
    EXPECT_EQ(Chart().infiniteBarLabel(Drive::Edge).toStdString(),
              "ρcA = " + shown[1] + " lbf sec/in, infinite bar, end");
}

// One wrong entry: the object name of the box, the text typed into it and the exact sentence
// expected. The sentence is looked for both on the box itself and in the window's list of
// problems.
struct BadEntry {
    const char* name;
    const char* box;
    const char* text;
    const char* problem;
};

// Found by GoogleTest when it prints a parameter; without it a failure would show the struct's raw
// bytes.
void PrintTo(const BadEntry& c, std::ostream* os) {
    *os << c.name;
}

class BadEntries : public ResponseFixture,
                   public ::testing::WithParamInterface<BadEntry> {};

// Never a curve for a misread number: the box is marked, the window says why, and the
// curve comes back when the entry is mended.
TEST_P(BadEntries, HideTheCurveAndSayWhy) {
    const BadEntry& c = GetParam();
    Type(dlg, IDC_AREA, "1");
    ASSERT_TRUE(Chart().hasResponse());
    // Kept so that the mending step puts back the very text that gave a curve before.
    const QString before = Child(c.box)->text();
    Retype(c.box, c.text);
    EXPECT_FALSE(Chart().hasResponse());
    // The chart's message is the same for every case; the particular reason stands at the box and
    // in the problems label.
    EXPECT_EQ(Chart().message(), "Mend the marked entry to see the response.");
    EXPECT_EQ(Child(c.box)->property("problem").toString(), c.problem);
    EXPECT_TRUE(Child<QLabel>("problems")->text().contains(c.problem));
    Retype(c.box, before.toUtf8().constData());
    EXPECT_TRUE(Chart().hasResponse());
    EXPECT_TRUE(Child(c.box)->property("problem").toString().isEmpty());
}

// "12abc" shows that a number at the start is not enough. Zero is refused for the length and for
// From, while the loss factor's range includes it. The 5 for To is a good frequency by itself and
// is wrong only against From, which starts at 10.
INSTANTIATE_TEST_SUITE_P(
    Each, BadEntries,
    ::testing::Values(BadEntry{"LengthNotANumber", "length", "abc",
                               "Length: type a number above 0 and at most 1000000."},
                      BadEntry{"LengthWithTrailingLetters", "length", "12abc",
                               "Length: type a number above 0 and at most 1000000."},
                      BadEntry{"LengthZero", "length", "0",
                               "Length: type a number above 0 and at most 1000000."},
                      BadEntry{"LossFactorAboveOne", "lossFactor", "1.5",
                               "Loss factor: type a number from 0 to 1."},
                      BadEntry{"FromZero", "from", "0",
                               "From: type a frequency above 0 and at most 1e9 Hz."},
                      BadEntry{"ToBelowFrom", "to", "5",
                               "To: type a frequency above From."}),
    CaseName());

TEST_F(ResponseWindowTest, TheReadoutFollowsTheKeys) {
    Type(dlg, IDC_AREA, "1");
    auto* chart = Child<ResponseChart>("chart");
    chart->setFocus();
    // Home and End go to the ends of the range, 10 and 100000 Hz here.
    QTest::keyClick(chart, Qt::Key_Home);
    EXPECT_EQ(Chart().cursorFrequency(), 10.0);
    EXPECT_TRUE(
        Child<QLabel>("readout")->text().startsWith("Frequency: 10 Hz\nCenter: |Z| = "));
    QTest::keyClick(chart, Qt::Key_PageUp);
    // 10 times 10^0.1 is 12.589, which is 12.59 to four figures.
    EXPECT_EQ(Chart().cursorFrequency(), 12.59);
    // Back at 10 first, so that the next step is measured from the start of the range.
    QTest::keyClick(chart, Qt::Key_PageDown);
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_EQ(Chart().cursorFrequency(), 10.1);
    // The first Left undoes the step to 10.1, the second finds the cursor already at the lower
    // end.
    QTest::keyClick(chart, Qt::Key_Left);
    QTest::keyClick(chart, Qt::Key_Left);  // not below the range
    EXPECT_DOUBLE_EQ(Chart().cursorFrequency(), 10.0);
    QTest::keyClick(chart, Qt::Key_End);
    EXPECT_EQ(Chart().cursorFrequency(), 100000.0);
    // A screen reader is given the same words as the readout shows, with the hint about the keys
    // after them.
    EXPECT_EQ(chart->accessibleDescription(),
              Child<QLabel>("readout")->text() + "\n" + Chart().peakKeysHint());
}

TEST_F(ResponseWindowTest, TheSavedCsvIsTheShells) {
    // Each entry set here has its counterpart among the shell's options below: material 5 is
    // Steel, area unit 1 is cm^2, length unit 1 is cm and ends 1 is fixed. A change to one side
    // needs the same change on the other.
    ClickEntry(dlg, IDC_MATERIAL, 5);
    ClickEntry(dlg, IDC_AREA_UNIT, 1);
    Type(dlg, IDC_AREA, "2");
    Retype("length", "75");
    window->findChild<QComboBox*>("lengthUnit")->setCurrentIndex(1);
    window->findChild<QComboBox*>("ends")->setCurrentIndex(1);
    Retype("lossFactor", "0.002");
    Retype("from", "20");
    Retype("to", "20000");
    window->findChild<QSpinBox*>("points")->setValue(300);
    QTemporaryDir folder;
    const QString path = folder.filePath("steel.csv");
    EXPECT_EQ(window->save(ResponseWindow::Export::Csv, path), "");
    const std::string shell = ShellOutput(
        {"--material", "Steel", "--area", "2", "--area-unit", "cm^2", "--length", "75",
         "--length-unit", "cm", "--ends", "fixed", "--loss-factor", "0.002", "--sweep",
         "20:20000:300", "--format", "csv"});
    const std::string saved = Contents(path);
    // With both ends given, the search stops at the shorter text, so files of different lengths
    // can be compared.
    const auto differ =
        std::mismatch(saved.begin(), saved.end(), shell.begin(), shell.end());
    // The whole files are compared, but a failure prints only the first differing byte's position
    // and up to 80 bytes of each from there.
    EXPECT_TRUE(saved == shell)
        << "from byte " << (differ.first - saved.begin()) << ": "
        << std::string(differ.first,
                       differ.first + std::min<long>(80, saved.end() - differ.first))
        << "\nshell: "
        << std::string(differ.second,
                       differ.second + std::min<long>(80, shell.end() - differ.second));
    // 300 points and one line more. This also keeps two empty outputs from passing as equal.
    EXPECT_EQ(std::count(shell.begin(), shell.end(), '\n'), 301);
}

TEST_F(ResponseWindowTest, PicturesThatDecode) {
    Type(dlg, IDC_AREA, "1");
    QTemporaryDir folder;
    EXPECT_EQ(window->save(ResponseWindow::Export::Png, folder.filePath("chart.png")),
              "");
    EXPECT_EQ(window->save(ResponseWindow::Export::Svg, folder.filePath("chart.svg")),
              "");
    // A file that cannot be decoded gives a null image, whose size fails the check below.
    const QImage png(folder.filePath("chart.png"));
    // The chart and below it its title block, three lines and half a line around them.
    const QSize shown =
        Chart().size() + QSize(0, 4 * Chart().fontMetrics().lineSpacing());
    // The PNG is measured in device pixels, so the size in the window's units is multiplied by the
    // screen's ratio. The SVG's view box below stays in the window's units.
    EXPECT_EQ(png.size(), shown * window->devicePixelRatioF());
    QSvgRenderer svg(folder.filePath("chart.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBoxF(), QRectF(QPointF(0, 0), shown));
    // Found only if the axis title is written as text and not as outlines.
    EXPECT_TRUE(Contents(folder.filePath("chart.svg")).find("Frequency (Hz)") !=
                std::string::npos);
    // Drawn again from the file, the chart differs from the picture only where a
    // renderer may place text and smooth edges otherwise.
    QImage drawn(png.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the file's smoothed edges need a background to
    // blend with.
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    // Without a target rectangle the drawing fills the painter's whole viewport, so it has the
    // PNG's scale.
    svg.render(&painter);
    painter.end();
    const QImage picture = png.convertToFormat(QImage::Format_ARGB32);
    int unlike = 0;
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            const QRgb a = picture.pixel(x, y);
            const QRgb b = drawn.pixel(x, y);
            // Adds 1 for a pixel whose largest difference in red, green or blue is above 96 of
            // 255. Slight differences in smoothing stay below that.
            unlike +=
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))}) > 96;
        }
    }
    // Fewer than one pixel in fifty may differ: for a picture of 800 by 600, fewer than 9600.
    EXPECT_LT(unlike, png.width() * png.height() / 50);
}

// A disk that fills up during a save of each kind: the old file stays whole, and the
// message names the path and the reason.
TEST_F(ResponseWindowTest, AFailedSaveKeepsTheOldFile) {
    Type(dlg, IDC_AREA, "1");
    // Enough points to take the CSV far past the 4096 bytes allowed below.
    window->findChild<QSpinBox*>("points")->setValue(100000);
    for (const auto format : {ResponseWindow::Export::Png, ResponseWindow::Export::Svg,
                              ResponseWindow::Export::Csv}) {
        QTemporaryDir folder;
        const QString path = folder.filePath("old");
        // The temporary stream closes at the end of this statement, so the old file is complete
        // before the save starts.
        std::ofstream(path.toStdString()) << "the old file\n";
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the save can report.
        const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the soft
        // limit again without privileges.
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        const QString problem = window->save(format, path);
        // Put back before anything is checked, so that later writes of the test program are not
        // cut short. The limit goes first, while the signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signalBefore);
        EXPECT_TRUE(problem.startsWith("Could not save " + path + ": "))
            << problem.toStdString();
        // Longer than the prefix, so some reason follows it.
        EXPECT_GT(problem.size(), ("Could not save " + path + ": ").size());
        EXPECT_EQ(Contents(path), "the old file\n");
        // No partly written file is left beside the old one.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"old"});
    }
}

// With eta = 0.001 each peak is a thousandth of its frequency wide: the curve is drawn
// through each resonance and antiresonance, its extremes the model's there.
TEST_F(ResponseWindowTest, TheCurveResolvesEveryPeak) {
    Type(dlg, IDC_AREA, "1");
    Retype("lossFactor", "0.001");
    ASSERT_TRUE(Chart().hasResponse());
    // The model is worked out here apart from the window. Its modulus, density and area, and the
    // bar's length and ends below, must be those the calculator and the window hold once the area
    // and loss factor are typed.
    const RecalcResult results =
        ComputeResults({.modulus = 1e7, .density = 0.1, .area = 1});
    const FiniteBar bar =
        *FiniteBarOf(results, {40, LengthUnit::Inch, 0.001, BarEnds::Free});
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        const auto& curve = Chart().curve(drive);
        for (int n = 1; n <= 5; ++n) {
            // |Z| is least at a resonance and greatest at an antiresonance, so this one flag
            // chooses the frequency, the starting value and the comparison.
            for (const bool least : {true, false}) {
                const double f =
                    least ? Resonance(bar, drive, n) : Antiresonance(bar, drive, n);
                const double want = std::abs(*Impedance(bar, FactorsAt(bar, f), drive,
                                                        ImpedanceUnit::LbfSecPerIn));
                // The drawn extreme among the points within 1 % of the peak.
                double drawn = least ? HUGE_VAL : 0;
                // If no point lies near f, drawn keeps its starting value, infinite or 0, and the
                // check below fails.
                for (std::size_t i = 0; i < curve.frequencies.size(); ++i) {
                    // 1 % to each side is many times the width of the peak, yet well short of the
                    // next one: the fourth and fifth resonances are about 20 % apart.
                    if (std::abs(curve.frequencies[i] / f - 1) < 0.01) {
                        const double z = std::abs(*curve.impedances[i]);
                        drawn = least ? std::min(drawn, z) : std::max(drawn, z);
                    }
                }
                // Compared as a ratio, because |Z| at a resonance and at an antiresonance differ
                // by orders of magnitude.
                EXPECT_NEAR(drawn / want, 1, 0.01)
                    << n << (least ? " resonance" : " anti");
            }
        }
    }
}

TEST_F(ResponseWindowTest, TheCalculatorStaysUsableAndTheKeyBringsTheSameWindow) {
    EXPECT_FALSE(window->isModal());
    Type(dlg, IDC_AREA, "3");
    EXPECT_NE(Text(dlg.m_editImpedance), " ");
    // A shortcut works only in the active window, and the response window may be the active one
    // now.
    dlg.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.widget(), 5000));
    QTest::keyClick(dlg.GetDlgItem(IDC_MATERIAL), Qt::Key_R, Qt::ControlModifier);
    // The window was open already, so the key must not have made a second one.
    EXPECT_EQ(dlg.widget()->findChildren<ResponseWindow*>().size(), 1);
    Activate(window);
    QTest::keyClick(Child("length"), Qt::Key_Escape);
    // Closing hides the window; the object is still there to be asked.
    EXPECT_FALSE(window->isVisible());
}

// As in any dialog, the focus starts on the first entry; the scroll area round the
// window's content takes none, which would ring the whole window and mark no entry.
TEST_F(ResponseWindowTest, OpensWithTheFocusOnItsFirstEntry) {
    // Without an active window the application has no focus widget to compare.
    Activate(window);
    EXPECT_EQ(QApplication::focusWidget(), Child("length"));
}

TEST_F(ResponseWindowTest, EveryEntryIsReachedByTab) {
    Activate(window);
    QWidget* first = Child("length");
    first->setFocus();
    QStringList reached;
    // Follows the focus from one Tab to the next until it is lost or comes to a name already seen.
    // The cap of 40 ends a walk that would never repeat.
    for (QWidget* at = first; reached.size() < 40; at = QApplication::focusWidget()) {
        if (at == nullptr || reached.contains(at->objectName())) {
            break;
        }
        reached << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab);
    }
    // Only that each entry is reached is checked, not the order.
    for (const char* name : {"length", "lengthUnit", "lossFactor", "ends", "from", "to",
                             "impedanceUnit", "chart", "points"}) {
        EXPECT_TRUE(reached.contains(name))
            << name << " in " << reached.join(' ').toStdString();
    }
}

}  // namespace
