// The chart shows the impedance, the mobility or the accelerance, as a magnitude or in
// dB: Save CSV is quenlix-calc --quantity's, the readout and the curves are calc's
// numbers of the quantity, and the axis says what it shows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/quantity.h"
#include "calc/response_rows.h"
#include "response/curve_sampling.h"
#include "tests/response/response_fixture.h"
#include "tests/response/shell_output.h"
#include "widgets/log_axes.h"

namespace {

// The window's bar: aluminum of 1 in^2, 40 in, free ends, loss 0.01.
FiniteBar WindowBar() {
    const RecalcResult results =
        ComputeResults({.modulus = 1e7, .density = 0.1, .area = 1});
    return *FiniteBarOf(results, {40, LengthUnit::Inch, 0.01, BarEnds::Free});
}

QString Shown(double value) {
    return QString::fromStdString(TickLabel(value));
}

class ResponseQuantity : public ResponseFixture {
protected:
    void SetUp() override {
        ResponseFixture::SetUp();
        Type(dlg, IDC_AREA, "1");
        ASSERT_TRUE(Chart().hasResponse());
    }
    // As a user picks an entry: the list's keys, from its first entry.
    void Choose(const char* list, int index) const {
        auto* box = Child<QComboBox>(list);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i) {
            QTest::keyClick(box, Qt::Key_Down);
        }
        ASSERT_EQ(box->currentIndex(), index);
    }
    QString CenterLine() const {
        return Child<QLabel>("readout")->text().section(QLatin1Char('\n'), 1, 1);
    }
};

struct ShellCase {
    const char* name;
    int index;
    const char* quantity;
};
const ShellCase kShellCases[] = {{"Impedance", 0, "impedance"},
                                 {"Mobility", 1, "mobility"},
                                 {"Accelerance", 2, "accelerance"}};

// Steel, 2 cm^2, 75 cm with fixed ends, loss 0.002, 20 Hz to 20 kHz, as the shell's
// peaks test has it.
TEST_F(ResponseQuantity, SaveCsvIsTheShellsForEveryQuantity) {
    ClickEntry(dlg, IDC_MATERIAL, 5);
    ClickEntry(dlg, IDC_AREA_UNIT, 1);
    ReplaceText(dlg, IDC_AREA, "2");
    Retype("length", "75");
    Choose("lengthUnit", 1);
    Choose("ends", 1);
    Retype("lossFactor", "0.002");
    Retype("from", "20");
    Retype("to", "20000");
    window->findChild<QSpinBox*>("points")->setValue(300);
    for (const ShellCase& c : kShellCases) {
        SCOPED_TRACE(c.name);
        Choose("quantity", c.index);
        QTemporaryDir folder;
        const QString path = folder.filePath("sweep.csv");
        ASSERT_EQ(window->save(ResponseWindow::Export::Csv, path), "");
        const std::string shell =
            ShellOutput({"--material",    "Steel",        "--area",     "2",
                         "--area-unit",   "cm^2",         "--length",   "75",
                         "--length-unit", "cm",           "--ends",     "fixed",
                         "--loss-factor", "0.002",        "--format",   "csv",
                         "--sweep",       "20:20000:300", "--quantity", c.quantity});
        EXPECT_TRUE(FileContents(path.toStdString()) == shell);
        EXPECT_EQ(std::count(shell.begin(), shell.end(), '\n'), 301);
    }
}

// The readout's center line at a typed frequency: 1/Z and jw/Z of calc's impedance,
// the mobility's phase minus the impedance's.
TEST_F(ResponseQuantity, TheReadoutReadsTheQuantityOfCalcsImpedance) {
    const FiniteBar bar = WindowBar();
    const double f = 763.9;
    const std::complex<double> z =
        *Impedance(bar, FactorsAt(bar, f), Drive::Center, ImpedanceUnit::LbfSecPerIn);
    Retype("readoutAt", "763.9");
    Choose("quantity", 1);
    EXPECT_TRUE(CenterLine().startsWith(
        QStringLiteral("Center: |Y| = %1 in/(lbf s), "
                       "phase %2°")
            .arg(Shown(1 / std::abs(z)), Shown(-PhaseDegrees(z)))))
        << CenterLine().toStdString();
    Choose("quantity", 2);
    const double w = 2 * std::numbers::pi * f;
    EXPECT_TRUE(CenterLine().startsWith(
        QStringLiteral("Center: |A| = %1 in/(lbf s²), "
                       "phase %2°")
            .arg(Shown(w / std::abs(z)), Shown(90 - PhaseDegrees(z)))))
        << CenterLine().toStdString();
}

// In dB, 20 log10(|X| / 1 unit) in the chart's unit, the curves' as the readout's.
TEST_F(ResponseQuantity, DecibelsAreCalcsLevelsOfTheQuantity) {
    const FiniteBar bar = WindowBar();
    const double f = 763.9;
    const std::complex<double> z =
        *Impedance(bar, FactorsAt(bar, f), Drive::Center, ImpedanceUnit::NSecPerM);
    Retype("readoutAt", "763.9");
    Child<QComboBox>("impedanceUnit")->setCurrentIndex(1);
    Choose("scale", 1);
    Choose("quantity", 1);
    EXPECT_TRUE(
        CenterLine().startsWith(QStringLiteral("Center: |Y| = %1 dB re 1 m/(N s), ")
                                    .arg(Shown(20 * std::log10(1 / std::abs(z))))))
        << CenterLine().toStdString();
    Choose("quantity", 0);
    EXPECT_TRUE(CenterLine().startsWith(QStringLiteral("Center: |Z| = %1 dB re 1 N s/m, ")
                                            .arg(Shown(20 * std::log10(std::abs(z))))))
        << CenterLine().toStdString();
    // The curve holds calc's accelerance itself; its level is calc's.
    Choose("quantity", 2);
    const ResponseChart::Curve& curve = Chart().curve(Drive::Edge);
    for (const std::size_t i : {std::size_t{0}, curve.frequencies.size() / 2}) {
        const double at = curve.frequencies[i];
        const auto edge =
            *Impedance(bar, FactorsAt(bar, at), Drive::Edge, ImpedanceUnit::NSecPerM);
        const auto expected = *QuantityOf(Quantity::Accelerance, edge, at);
        EXPECT_EQ(*curve.values[i], expected);
        EXPECT_EQ(*Decibels(std::abs(*curve.values[i]),
                            ReferenceIn(Quantity::Accelerance, DecibelReference::Si,
                                        ImpedanceUnit::NSecPerM)),
                  20 * std::log10(std::abs(expected)));
    }
}

struct TitleCase {
    const char* name;
    int unit, quantity, scale;
    const char* title;
};
const TitleCase kTitles[] = {
    {"ImpedanceUs", 0, 0, 0, "|Z| (lbf sec/in)"},
    {"ImpedanceSi", 1, 0, 0, "|Z| (N sec/m)"},
    {"MobilitySi", 1, 1, 0, "|Y| (m/(N s))"},
    {"MobilityUs", 0, 1, 0, "|Y| (in/(lbf s))"},
    {"AcceleranceSi", 1, 2, 0, "|A| (m/(N s²))"},
    {"ImpedanceDbSi", 1, 0, 1, "|Z| (dB re 1 N s/m)"},
    {"ImpedanceDbUs", 0, 0, 1, "|Z| (dB re 1 lbf s/in)"},
    {"MobilityDbSi", 1, 1, 1, "|Y| (dB re 1 m/(N s))"},
    {"AcceleranceDbUs", 0, 2, 1, "|A| (dB re 1 in/(lbf s²))"},
};

TEST_F(ResponseQuantity, TheAxisTitleSaysWhatItShows) {
    for (const TitleCase& c : kTitles) {
        SCOPED_TRACE(c.name);
        Choose("impedanceUnit", c.unit);
        Choose("quantity", c.quantity);
        Choose("scale", c.scale);
        EXPECT_EQ(Chart().magnitudeAxisTitle(), QString::fromUtf8(c.title));
    }
}

// Whatever is shown, the marks stand at calc's peaks, inside the plot.
TEST_F(ResponseQuantity, TheMarksStayAtCalcsPeaks) {
    const FiniteBar bar = WindowBar();
    Retype("from", "20");
    Retype("to", "5000");
    std::vector<double> peaks;
    for (const Peak& peak : ChartPeaks(bar, 20, 5000)) {
        peaks.push_back(peak.frequencyHz);
    }
    ASSERT_EQ(peaks.size(), 6u);
    for (const int scale : {0, 1}) {
        for (const ShellCase& c : kShellCases) {
            SCOPED_TRACE(c.name);
            Choose("scale", scale);
            Choose("quantity", c.index);
            const PeakMarks marks = Chart().marks();
            ASSERT_EQ(marks.stride, 1u);
            // In the order they are drawn: frequency's, coinciding ones apart.
            std::vector<double> marked;
            for (const Peak& peak : marks.marked) {
                marked.push_back(peak.frequencyHz);
            }
            std::sort(marked.begin(), marked.end());
            EXPECT_EQ(marked, peaks);
        }
    }
}

}  // namespace
