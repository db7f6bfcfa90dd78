// The window's peaks against the shell's: the table is quenlix-calc --peaks, the CSV
// with peaks is --sweep ... --with-peaks, and the note counts the peaks the even
// points miss.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "calc/number_text.h"
#include "calc/peaks.h"
#include "response/curve_sampling.h"
#include "response/peak_table.h"
#include "tests/response/response_fixture.h"
#include "tests/response/shell_output.h"
#include "widgets/log_axes.h"

namespace {

// The calculator's aluminum of 1 in^2.
const RecalcResult kAluminum =
    ComputeResults({1e7, 0.1, 1, MaterialId::Aluminum, UnitSystem::UsCustomary,
                    UnitSystem::UsCustomary, UnitSystem::UsCustomary});

class ResponsePeaks : public ResponseFixture {
protected:
    // Steel, 2 cm^2, 75 cm with fixed ends, loss 0.002, 20 Hz to 20 kHz.
    void SetUpBar() {
        ClickEntry(dlg, IDC_MATERIAL, 5);
        ClickEntry(dlg, IDC_AREA_UNIT, 1);
        Type(dlg, IDC_AREA, "2");
        Retype("length", "75");
        window->findChild<QComboBox*>("lengthUnit")->setCurrentIndex(1);
        window->findChild<QComboBox*>("ends")->setCurrentIndex(1);
        Retype("lossFactor", "0.002");
        Retype("from", "20");
        Retype("to", "20000");
    }
    static std::vector<std::string_view> BarArgs(std::vector<std::string_view> more) {
        std::vector<std::string_view> args{"--material",    "Steel", "--area",   "2",
                                           "--area-unit",   "cm^2",  "--length", "75",
                                           "--length-unit", "cm",    "--ends",   "fixed",
                                           "--loss-factor", "0.002", "--format", "csv"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    const PeakTable& Table() const { return window->peakTable(); }
};

TEST_F(ResponsePeaks, TheTableIsTheShellsPeaks) {
    SetUpBar();
    const std::string shell = ShellOutput(BarArgs({"--peaks", "20:20000"}));
    EXPECT_EQ(Table().csv(false), shell);
    // 75 cm of steel, c = 5121 m/s, fixed ends: at the edge zeros at odd multiples of
    // c / 4L = 1707 Hz (6 to 20 kHz) and poles at multiples of c / 2L (5); at the
    // center zeros at odd multiples of c / 2L (3) and poles at multiples of c / L (2).
    EXPECT_EQ(Table().peaks().size(), 16u);
    // The cells show the shell's fields as the window writes numbers and words: the
    // first is the edge's resonance at c / 4L (1706.5568965443078 Hz, |Z| 0.0724...),
    // then the center's resonance and the edge's antiresonance, near one another.
    const QAbstractItemModel& model = *Table().view().model();
    ASSERT_EQ(model.rowCount(), 16);
    const QStringList want[] = {
        {"1707", "end", "resonance", "0.07247", "12.69"},
        {"3413", "center", "resonance", "0.1449", "25.38"},
        {"3413", "end", "antiresonance", "1.469e+04", "2.572e+06"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            EXPECT_EQ(model.index(row, column).data().toString(), want[row][column])
                << row << ", " << column;
        }
    }
}

// 40 in of aluminum without loss near 10 MHz: a drive's peaks 1228 Hz apart, which
// four digits write alike, get a fifth; the other drive's peak at the same frequency
// reads as it does. Infinite and zero magnitudes are shown so; the copy is the shell's.
TEST_F(ResponsePeaks, ADenseTableTellsADrivesPeaksApart) {
    Type(dlg, IDC_AREA, "1");
    Retype("lossFactor", "0");
    Retype("from", "1e7");
    Retype("to", "1.0005e7");
    const QAbstractItemModel& model = *Table().view().model();
    const QStringList want[] = {{"1.0001e+07", "end", "antiresonance", "∞", "∞"},
                                {"1.0002e+07", "center", "antiresonance", "∞", "∞"},
                                {"1.0002e+07", "end", "resonance", "0", "0"},
                                {"1.0003e+07", "end", "antiresonance", "∞", "∞"},
                                {"1.0005e+07", "center", "resonance", "0", "0"},
                                {"1.0005e+07", "end", "resonance", "0", "0"}};
    ASSERT_EQ(model.rowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 5; ++column) {
            EXPECT_EQ(model.index(row, column).data().toString(), want[row][column])
                << row << ", " << column;
        }
    }
    QTest::mouseClick(window->findChild<QPushButton*>("copyPeaks"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              ShellOutput({"--material", "Aluminum", "--area", "1", "--length", "40",
                           "--loss-factor", "0", "--format", "csv", "--peaks",
                           "1e7:1.0005e7"}));
}

TEST_F(ResponsePeaks, TheRowsSelectedAreCopied) {
    SetUpBar();
    auto* view = window->findChild<QTableView*>("peakTable");
    ASSERT_NE(view, nullptr);
    view->selectRow(2);
    QTest::mouseClick(window->findChild<QPushButton*>("copyPeaks"), Qt::LeftButton);
    const std::string shell = ShellOutput(BarArgs({"--peaks", "20:20000"}));
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = shell.find('\n', at)) != std::string::npos;
         at = end + 1) {
        lines.push_back(shell.substr(at, end - at + 1));
    }
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), lines[0] + lines[3]);
}

TEST_F(ResponsePeaks, TheSavedCsvWithPeaksIsTheShells) {
    SetUpBar();
    window->findChild<QSpinBox*>("points")->setValue(300);
    auto* withPeaks = window->findChild<QCheckBox*>("withPeaks");
    const QLabel* note = window->findChild<QLabel*>("missedPeaks");
    EXPECT_EQ(note->text(), QStringLiteral("300 points miss 16 of 16 peaks; add them "
                                           "with 'with peaks'."));
    QTest::mouseClick(withPeaks, Qt::LeftButton);
    ASSERT_TRUE(withPeaks->isChecked());
    EXPECT_EQ(note->text(),
              QStringLiteral("Save CSV adds the 16 peaks among the 300 points."));
    QTemporaryDir folder;
    const QString path = folder.filePath("peaks.csv");
    ASSERT_EQ(window->save(ResponseWindow::Export::Csv, path), "");
    const std::string shell =
        ShellOutput(BarArgs({"--sweep", "20:20000:300", "--with-peaks"}));
    EXPECT_TRUE(FileContents(path.toStdString()) == shell);
    EXPECT_EQ(std::count(shell.begin(), shell.end(), '\n'), 1 + 300 + 16);
    EXPECT_NE(shell.find(",center_resonance\n"), std::string::npos);
    EXPECT_NE(shell.find(",edge_antiresonance\n"), std::string::npos);
}

TEST_F(ResponsePeaks, EnoughEvenPointsCatchEveryPeak) {
    SetUpBar();
    Retype("lossFactor", "0.3");
    window->findChild<QSpinBox*>("points")->setValue(100000);
    EXPECT_FALSE(window->findChild<QLabel*>("missedPeaks")->isVisibleTo(window));
}

// 40 in of aluminum, loss 0.001, 10 Hz to 100 MHz: 160 000 peaks, the curve exact at
// the lowest of each drive and kind in each stretch of the axis.
TEST_F(ResponsePeaks, ThousandsOfPeaksDrawWithinBoundedPoints) {
    Type(dlg, IDC_AREA, "1");
    Retype("lossFactor", "0.001");
    Retype("to", "1e8");
    ASSERT_TRUE(Chart().hasResponse());
    const ResponseChart::Curve& edge = Chart().curve(Drive::Edge);
    EXPECT_LE(edge.frequencies.size(), 1000u + 4 * kCurveColumns);
    ASSERT_GT(Chart().peaks().size(), 1000u);
    for (const Peak& peak : Chart().peaks()) {
        const auto& curve =
            Chart().curve(peak.drive == PeakDrive::Center ? Drive::Center : Drive::Edge);
        const auto at = std::ranges::lower_bound(curve.frequencies, peak.frequencyHz);
        ASSERT_TRUE(at != curve.frequencies.end() && *at == peak.frequencyHz);
        const auto& z = curve.impedances[std::size_t(at - curve.frequencies.begin())];
        ASSERT_TRUE(z.has_value());
        EXPECT_NEAR(std::abs(*z), peak.magnitude, 1e-9 * peak.magnitude);
    }
    // The first of each are calc's.
    const auto bar = *FiniteBarOf(kAluminum, {40, LengthUnit::Inch, 0.001});
    const auto first = BarPeaks(bar, 10, 1e8, 4);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(Chart().peaks()[i].frequencyHz, first[i].frequencyHz);
    }
    const PeakMarks marks = Chart().marks();
    EXPECT_GT(marks.stride, 1u);
    EXPECT_EQ(Chart().marksNote(marks),
              QStringLiteral("Marks thinned evenly so as not to touch: one in %1 shown")
                  .arg(marks.stride));
    EXPECT_LT(marks.marked.size(), Chart().peaks().size());
    EXPECT_EQ(window->findChild<QLabel*>("marksNote")->text(), Chart().marksNote(marks));
}

// Where the marks stand apart, each is one of calc's peaks at its exact frequency.
TEST_F(ResponsePeaks, TheMarksAreCalcsPeaks) {
    Type(dlg, IDC_AREA, "1");
    Retype("to", "10000");
    const auto bar = *FiniteBarOf(kAluminum, {40, LengthUnit::Inch, 0.01});
    const std::vector<Peak> calc = BarPeaks(bar, 10, 10000, 100);
    const PeakMarks marks = Chart().marks();
    EXPECT_EQ(marks.stride, 1u);
    EXPECT_TRUE(Chart().marksNote(marks).isEmpty());
    ASSERT_EQ(marks.marked.size(), calc.size());
    std::vector<double> marked, expected;
    for (std::size_t i = 0; i < calc.size(); ++i) {
        marked.push_back(marks.marked[i].frequencyHz);
        expected.push_back(calc[i].frequencyHz);
    }
    std::ranges::sort(marked);
    EXPECT_EQ(marked, expected);
}

// Steel of 1 in^2 (a round bar's): the thin bar holds below 39.1 kHz, the shell's
// valid_below_hz; the chart shades from there, read against its log axis.
TEST_F(ResponsePeaks, TheLimitShadesWhereCalcSays) {
    ClickEntry(dlg, IDC_MATERIAL, 5);
    Type(dlg, IDC_AREA, "1");
    const std::string shell = ShellOutput(
        {"--material", "Steel", "--area", "1", "--length", "40", "--loss-factor", "0.01",
         "--frequency", "100", "--value", "valid_below_hz"});
    const double validBelow = *ReadDecimalNumber(shell.substr(0, shell.size() - 1));
    ASSERT_EQ(Chart().limits().validBelowHz, validBelow);
    EXPECT_EQ(Chart().limits().reason,
              QStringLiteral("Thin bar: lateral inertia (Love) above 3.912e+04 Hz"));
    const auto shade = Chart().limitShade();
    ASSERT_TRUE(shade.has_value());
    const QRectF plot = Chart().plotsIn(Chart().rect()).first;
    EXPECT_NEAR(shade->left(),
                plot.left() + LogFraction(validBelow, 10, 100000) * plot.width(), 1e-9);
    EXPECT_EQ(shade->right(), plot.right());
    // The infinite bar's numbers hold above the shell's safe-above frequencies.
    for (const auto& [column, drive] :
         {std::pair{"center_safe_above_hz", 0}, std::pair{"edge_safe_above_hz", 1}}) {
        const std::string safe = ShellOutput({"--material", "Steel", "--area", "1",
                                              "--length", "40", "--loss-factor", "0.01",
                                              "--frequency", "100", "--value", column});
        EXPECT_EQ(Chart().limits().safeAboveHz[std::size_t(drive)],
                  *ReadDecimalNumber(safe.substr(0, safe.size() - 1)));
    }
    // Above the whole range, nothing is shaded.
    Retype("to", "20000");
    EXPECT_FALSE(Chart().limitShade().has_value());
}

}  // namespace
