// One keystroke, and the two parts it cannot do without: the calculation core with
// no widgets, and the four result-box writes a recalculation orders. And a finite
// bar's response over a sweep of 10 000 frequencies, as quenlix-calc computes and
// writes it.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTest>

#include "calc/finite_bar.h"
#include "calc/number_text.h"
#include "calc/response_rows.h"
#include "calc/result_texts.h"
#include "calc/results.h"
#include "res/resource.h"
#include "res/resource_table.h"
#include "ui/impedance_dlg.h"

namespace {

const std::string kModulus = "      1e+07";
const std::string kDensity = "        0.1";
const std::string kArea = "1";

void CalculationCore(benchmark::State& state) {
    std::string speed, impedance;
    for (auto _ : state) {
        RecalcInput input;
        input.modulus = ReadDecimalPrefix(kModulus);
        input.density = ReadDecimalPrefix(kDensity);
        input.area = ReadDecimalPrefix(kArea);
        const RecalcResult result = ComputeResults(input);
        if (result.speedValid) {
            speed = SpeedText(result);
        }
        if (result.impedanceValid) {
            impedance = ImpedanceText(result);
        }
        benchmark::DoNotOptimize(speed);
        benchmark::DoNotOptimize(impedance);
    }
}
BENCHMARK(CalculationCore);

void ResultBoxWrites(benchmark::State& state) {
    CImpedanceDlg dlg;
    dlg.Create();
    QTest::keyClicks(dlg.GetDlgItem(IDC_AREA), QStringLiteral("1"));
    CString speed, impedance;
    dlg.m_editSpeed.GetWindowText(speed);
    dlg.m_editImpedance.GetWindowText(impedance);
    for (auto _ : state) {
        dlg.m_editSpeed.SetWindowText(" ");
        dlg.m_editImpedance.SetWindowText(" ");
        dlg.m_editSpeed.SetWindowText(speed.GetString());
        dlg.m_editImpedance.SetWindowText(impedance.GetString());
    }
    dlg.DestroyWindow();
}
BENCHMARK(ResultBoxWrites);

// Alternately types a digit and deletes it; both leave both result boxes filled.
void Keystroke(benchmark::State& state) {
    CImpedanceDlg dlg;
    dlg.Create();
    QWidget* area = dlg.GetDlgItem(IDC_AREA);
    QTest::keyClicks(area, QStringLiteral("1"));
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(area, typed ? Qt::Key_Backspace : Qt::Key_2);
        typed = !typed;
    }
    CString impedance;
    dlg.m_editImpedance.GetWindowText(impedance);
    if (impedance.str() == " ") {
        state.SkipWithError("the impedance box is blank");
    }
    dlg.DestroyWindow();
}
BENCHMARK(Keystroke);

// Aluminum, 1 in^2, a bar of 40 in with a loss factor of 0.01, over 10 Hz to 100 kHz.
std::optional<FiniteBar> SweptBar() {
    const RecalcResult results =
        ComputeResults({.modulus = 1e7, .density = 0.1, .area = 1});
    return FiniteBarOf(results, {40, LengthUnit::Inch, 0.01, BarEnds::Free});
}

// The model at every frequency of a sweep: both drives, in one impedance unit.
void ResponseSweep(benchmark::State& state) {
    const FiniteBar bar = *SweptBar();
    const long count = state.range(0);
    for (auto _ : state) {
        for (long i = 0; i < count; ++i) {
            const ResponseFactors factors =
                FactorsAt(bar, SweepFrequency(10, 100000, count, i));
            benchmark::DoNotOptimize(
                Impedance(bar, factors, Drive::Center, ImpedanceUnit::LbfSecPerIn));
            benchmark::DoNotOptimize(
                Impedance(bar, factors, Drive::Edge, ImpedanceUnit::LbfSecPerIn));
        }
    }
}
BENCHMARK(ResponseSweep)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same sweep as quenlix-calc writes it: every column of every row, as CSV text.
void ResponseSweepCsv(benchmark::State& state) {
    const auto bar = SweptBar();
    const long count = state.range(0);
    std::string csv;
    for (auto _ : state) {
        csv.clear();
        for (long i = 0; i < count; ++i) {
            AppendResponseCsvRow(
                csv, ResponseRowAt(bar, SweepFrequency(10, 100000, count, i)));
        }
        benchmark::DoNotOptimize(csv);
    }
}
BENCHMARK(ResponseSweepCsv)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetResourceTable(kApplicationResources);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
