// The response window for a beam and a shaft: the wave chosen from the keyboard, the
// section given in the waves window beside it, the chart checked against calc and
// against finite-element and lumped models written apart from it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cmath>

#include "calc/bar_limits.h"
#include "calc/member_peaks.h"
#include "calc/number_text.h"
#include "calc/timoshenko.h"
#include "calc/torsion.h"
#include "cli/commands.h"
#include "response/curve_sampling.h"
#include "response/peak_table.h"
#include "tests/calc/beam_elements.h"
#include "tests/calc/beam_supports.h"
#include "tests/calc/torsion_chain.h"
#include "tests/case_name.h"
#include "tests/popup_helpers.h"
#include "tests/response/response_fixture.h"
#include "tests/response/shell_output.h"

namespace {

// The test's own models are built from these, and several results are compared for equality, so
// they must be the very values the window uses for Aluminum.
constexpr double kAluminumPsi = 1.0e7, kAluminumLbmIn3 = 0.1, kAluminumPoisson = 0.33;

// The waves window's section: a round bar of 1 inch, as it starts.
Section RoundInch() {
    return *RoundSection(1);
}

// The last argument is the loss factor. It and the 40 in length used below must match the window's
// starting entries, which most tests leave untouched.
BendingBeam AluminumBeam(const Section& section) {
    return *BendingBeamOf(kAluminumPsi, kAluminumLbmIn3, section, 0.01);
}

// The shear modulus comes from E/(2(1+ν)), here 1e7 / 2.66, about 3.76e6 psi. A round section has
// both torsion values, so they are read without a check.
Shaft AluminumShaft() {
    const Section section = RoundInch();
    return {{*section.torsionConstant, *section.polarMoment},
            IsotropicShearModulus(kAluminumPsi, kAluminumPoisson),
            kAluminumLbmIn3,
            0.01};
}

// A curve's impedances and their magnitudes, every `stride`-th, are the beam's own:
// worked out from its unit beam and scaled, they agree to rounding, which the steep sides
// of a peak (1 / eta) magnify.
void ExpectTheBeamsImpedances(const ResponseChart::Curve& curve, const FiniteBeam& beam,
                              Drive drive, std::size_t stride) {
    // A stride of 1 compares each point; a larger one takes a sample where another test already
    // covers the whole curve.
    for (std::size_t i = 0; i < curve.frequencies.size(); i += stride) {
        const auto want = FiniteBeamForceImpedance(
            beam, drive == Drive::Center ? BeamDrive::Center : BeamDrive::Edge,
            curve.frequencies[i]);
        ASSERT_EQ(curve.impedances[i].has_value(), want.has_value());
        // The absolute value of the complex difference catches an error in phase as well as in
        // size, and the bound scales with |Z|, which varies widely between resonances and
        // antiresonances.
        EXPECT_LT(std::abs(*curve.impedances[i] - *want), 1e-12 * std::abs(*want))
            << curve.frequencies[i] << " Hz";
        EXPECT_NEAR(curve.magnitudes[i], std::abs(*want), 1e-12 * std::abs(*want));
    }
}

// The calculator on 1 in^2 of aluminum with its response open, as a user has it.
class ResponseMembers : public ResponseFixture {
protected:
    // The waves window is left alone here, so a test that does not call ChooseRoundBar has an area
    // but no section.
    void SetUp() override {
        ResponseFixture::SetUp();
        Type(dlg, IDC_AREA, "1");
    }
    QWidget* Waves() const {
        return dlg.widget()->findChild<QWidget*>(QStringLiteral("wavesWindow"));
    }
    // Opens the waves window by its key and chooses a round bar there.
    void ChooseRoundBar() {
        // The key goes to the calculator's area box, since the waves window is opened from the
        // calculator and not from the response window.
        QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_B, Qt::ControlModifier);
        ASSERT_NE(Waves(), nullptr);
        QTest::keyClick(Waves()->findChild<QComboBox*>(QStringLiteral("sectionKind")),
                        Qt::Key_Down);
        // The section has to reach the response window before a wave is chosen, or bending and
        // torsion would have nothing to draw. A failure leaves this helper but not the test that
        // called it.
        ASSERT_EQ(window->memberEntries().sectionState,
                  MemberEntries::SectionState::Given);
    }
    // A list's entry chosen with the arrow keys, from the first.
    void Choose(const char* list, int entry) const {
        auto* box = Child<QComboBox>(list);
        // Going Home first makes the result independent of the entry shown before: entry 2 is Home
        // and two steps down.
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < entry; ++i) {
            QTest::keyClick(box, Qt::Key_Down);
        }
        // Shows at once if the list is too short or the keys passed over an entry, instead of
        // letting the test go on with another choice.
        ASSERT_EQ(box->currentIndex(), entry);
    }
    // The enum's value serves as the position in the list, so the two orders must stay the same:
    // bending is 1 and torsion 2.
    void ChooseWave(MemberWave wave) const { Choose("wave", static_cast<int>(wave)); }
    QString MemberNote() const { return Child<QLabel>("memberNote")->text(); }
    std::string SavedCsv() const {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sweep.csv"));
        // An empty string means the file was saved. Its contents are read before the return
        // deletes the temporary folder.
        EXPECT_EQ(window->save(ResponseWindow::Export::Csv, path), "");
        return FileContents(path.toStdString());
    }
};

TEST_F(ResponseMembers, ChoosingBendingDrawsTheBeamOfTheWavesWindowsSection) {
    ChooseRoundBar();
    // A copy, as the chart's own curve is replaced when the wave changes; it is needed again at
    // the end for the way back.
    const std::vector bar = Chart().curve(Drive::Center).impedances;
    ChooseWave(MemberWave::Bending);
    ASSERT_TRUE(Chart().hasResponse());
    const FiniteBeam beam = FiniteBeamOf(AluminumBeam(RoundInch()), 40, BeamEnds::Free);
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        ExpectTheBeamsImpedances(Chart().curve(drive), beam, drive, 1);
    }
    // The beam must differ from the bar, or the comparison at the end, after switching back, would
    // prove nothing.
    EXPECT_NE(Chart().curve(Drive::Center).impedances, bar);
    EXPECT_EQ(Chart().magnitudeAxisTitle(), QStringLiteral("|Z| (lbf sec/in)"));
    EXPECT_EQ(Chart().infiniteBarLabel(Drive::Center),
              QStringLiteral("2(1+j)m′c_B ∝ √f, infinite beam, center"));
    // Back to the bar: the calculator's, as before.
    ChooseWave(MemberWave::Longitudinal);
    // Compared for equality, without a tolerance: a visit to another wave must leave no trace in
    // the bar's curve.
    EXPECT_EQ(Chart().curve(Drive::Center).impedances, bar);
}

// The beam's ends as the elements hold them: the edge drive at a free end.
TEST_F(ResponseMembers, TheBeamsCurvesAreAHermiteElementModels) {
    ChooseRoundBar();
    ChooseWave(MemberWave::Bending);
    const BendingBeam beam = AluminumBeam(RoundInch());
    for (const BeamEnds ends : {BeamEnds::Free, BeamEnds::Pinned, BeamEnds::Clamped}) {
        Choose("beamEnds", static_cast<int>(ends));
        // Even, so that node 200 is the midpoint, where the center drive acts. Each element is 0.1
        // in long.
        constexpr int kElements = 400;
        const Support far = SupportOf(ends);
        // The loss factor enters as a complex rigidity, here multiplied by 1 + 0.01j. Both ends
        // get the chosen support.
        const HermiteBeam center{beam.massPerLength,
                                 beam.rigidity * std::complex(1.0, beam.lossFactor),
                                 40,
                                 far,
                                 far,
                                 kElements};
        HermiteBeam edge = center;
        // The driven end has to be free to move, or a force on it would meet a fixed support; the
        // far end keeps the chosen one.
        edge.left = Support::Free;
        // Every 50th point up to 3 kHz, where the elements are still fine.
        const ResponseChart::Curve& curve = Chart().curve(Drive::Center);
        for (std::size_t i = 0; i < curve.frequencies.size(); i += 50) {
            const double f = curve.frequencies[i];
            // The frequencies ascend, so the first one past 3 kHz ends the comparison.
            if (f > 3000) {
                break;
            }
            const auto fe = HermiteForceImpedance(center, f, kElements / 2);
            // One part in a thousand leaves room for the elements' own approximation, whereas the
            // comparison with calc's formula allows only rounding.
            EXPECT_NEAR(std::abs(*curve.impedances[i] - fe), 0, 1e-3 * std::abs(fe)) << f;
            // Read at the center curve's index and compared at the center curve's frequency, so
            // this relies on both curves having the same frequency at that index.
            const auto& atEdge = Chart().curve(Drive::Edge).impedances[i];
            const auto fedge = HermiteForceImpedance(edge, f, 0);
            EXPECT_NEAR(std::abs(*atEdge - fedge), 0, 1e-3 * std::abs(fedge)) << f;
        }
    }
}

TEST_F(ResponseMembers, ASectionChangeInTheWavesWindowMovesTheChart) {
    ChooseRoundBar();
    ChooseWave(MemberWave::Bending);
    Activate(Waves());
    auto* diameter = Waves()->findChild<QLineEdit*>(QStringLiteral("diameter"));
    diameter->selectAll();
    QTest::keyClicks(diameter, QStringLiteral("2"));
    const FiniteBeam beam =
        FiniteBeamOf(AluminumBeam(*RoundSection(2)), 40, BeamEnds::Free);
    // A chart still on the old section would miss by far: twice the diameter gives 4 times the
    // mass per length and 16 times the second moment, so an infinite beam's 2(1+j)m′c_B grows
    // 4·√2, about 5.7 times.
    ExpectTheBeamsImpedances(Chart().curve(Drive::Center), beam, Drive::Center, 97);
}

TEST_F(ResponseMembers, TheShadeStartsWhereTheShellSaysEulerBernoulliStops) {
    ChooseRoundBar();
    ChooseWave(MemberWave::Bending);
    const std::string shell = ShellOutput(
        {"--material", "Aluminum", "--wave", "bending", "--section", "round",
         "--diameter", "1", "--frequency", "100", "--value", "valid_below_hz"},
        Wave);
    ASSERT_TRUE(Chart().limits().validBelowHz);
    // The shell's answer is a line of text, so the chart's number is written out and given the
    // same line end; a difference in any digit written fails.
    EXPECT_EQ(ShortestText(*Chart().limits().validBelowHz) + "\n", shell);
    EXPECT_EQ(Chart().limits().validBelowHz,
              EulerBernoulliLimitHz(kAluminumPsi,
                                    IsotropicShearModulus(kAluminumPsi, kAluminumPoisson),
                                    kAluminumLbmIn3, kAluminumPoisson, RoundInch()));
    // The label gives the limit rounded, while the checks above compare it in full.
    EXPECT_EQ(Chart().limits().reason,
              QStringLiteral("Euler–Bernoulli: shear and rotary inertia above 3.14 kHz"));
    EXPECT_TRUE(Chart().limitShade());
    const BendingBeam beam = AluminumBeam(RoundInch());
    // The first entry belongs to the center drive and the second to the edge, each with a
    // frequency of its own.
    EXPECT_EQ(Chart().limits().safeAboveHz[0], SafeAboveHz(beam, 40, BeamDrive::Center));
    EXPECT_EQ(Chart().limits().safeAboveHz[1], SafeAboveHz(beam, 40, BeamDrive::Edge));
    // The note explains a limit that cannot be given. Here there is one, so it stays empty; the
    // laminate's test covers the other case.
    EXPECT_TRUE(MemberNote().isEmpty());
}

// The chart's quantity and scale serve a beam's force and a shaft's moment alike.
TEST_F(ResponseMembers, TheQuantityShownIsTheMembersOwn) {
    ChooseRoundBar();
    ChooseWave(MemberWave::Torsion);
    // Entry 2 is the accelerance |A| and entry 1, chosen below, the mobility |Y|. In both labels
    // the quantity divides by the impedance, so the infinite member's expression appears inverted.
    Choose("quantity", 2);
    Choose("scale", 1);
    EXPECT_EQ(Chart().magnitudeAxisTitle(),
              QStringLiteral("|A| (dB re 1 1/(lbf in s²))"));
    EXPECT_EQ(Chart().infiniteBarLabel(Drive::Edge),
              QStringLiteral("jω/(√(GJ_T ρI_p)) ∝ f, semi-infinite shaft, end"));
    ChooseWave(MemberWave::Bending);
    // The scale is not chosen again: the title below still reads in decibels, so the setting
    // outlasts a change of wave.
    Choose("quantity", 1);
    EXPECT_EQ(Chart().magnitudeAxisTitle(), QStringLiteral("|Y| (dB re 1 in/(lbf s))"));
    EXPECT_EQ(Chart().infiniteBarLabel(Drive::Center),
              QStringLiteral("1/(2(1+j)m′c_B) ∝ 1/√f, infinite beam, center"));
    const ResponseChart::Curve& curve = Chart().curve(Drive::Edge);
    for (std::size_t i = 0; i < curve.frequencies.size(); i += 61) {
        // The values kept are the quantity itself, not its decibels, although the scale is set to
        // dB here. They must equal what the curve's own impedances give.
        EXPECT_EQ(curve.values[i], QuantityOf(Quantity::Mobility, *curve.impedances[i],
                                              curve.frequencies[i]));
    }
}

// The marks, the table and the curve's points at the peaks, for each wave and ends.
struct MarksCase {
    const char* name;
    MemberWave wave;
    int ends;  // in the wave's list
    // The same member as calc describes it, built apart from the window, whose peaks are checked
    // against it.
    WaveMember member;
};

void PrintTo(const MarksCase& c, std::ostream* os) {
    *os << c.name;
}

class MemberMarks : public ResponseMembers,
                    public ::testing::WithParamInterface<MarksCase> {};

TEST_P(MemberMarks, AreCalcsRootsAndTheCurveReachesEach) {
    const MarksCase& c = GetParam();
    ChooseRoundBar();
    ChooseWave(c.wave);
    // Bending has its own list of ends with three entries, while the shaft uses the list that the
    // bar has.
    Choose(c.wave == MemberWave::Bending ? "beamEnds" : "ends", c.ends);
    // The range and the cap on the number of peaks must be the window's own, or the two lists
    // would differ in length.
    const std::vector<Peak> peaks =
        MemberPeaks(c.member, 10, 100000, ResponseWindow::kMostListedPeaks);
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GT(peaks.size(), 20u);
    ASSERT_EQ(Chart().peaks().size(), peaks.size());
    ASSERT_EQ(window->peakTable().peaks().size(), peaks.size());
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        for (const Peak& shown : {Chart().peaks()[i], window->peakTable().peaks()[i]}) {
            EXPECT_EQ(shown.frequencyHz, peaks[i].frequencyHz);
            EXPECT_EQ(shown.rootHz, peaks[i].rootHz);
            EXPECT_EQ(shown.kind, peaks[i].kind);
            EXPECT_EQ(shown.drive, peaks[i].drive);
        }
        const auto& curve = Chart().curve(
            peaks[i].drive == PeakDrive::Center ? Drive::Center : Drive::Edge);
        // Found by equality, because a lightly damped peak is narrow: the curve must have a point
        // at the very frequency, or it would be drawn cut off between its neighbours.
        const auto at = std::find(curve.frequencies.begin(), curve.frequencies.end(),
                                  peaks[i].frequencyHz);
        ASSERT_NE(at, curve.frequencies.end());
        const double drawn =
            std::abs(*curve.impedances[std::size_t(at - curve.frequencies.begin())]);
        // The height may differ by one percent, while the peak's place on the curve has to be met
        // exactly.
        EXPECT_NEAR(drawn, peaks[i].magnitude, 0.01 * peaks[i].magnitude);
    }
}

WaveMember Beam(BeamEnds ends) {
    return BendingMember{AluminumBeam(RoundInch()), std::nullopt, 40.0, ends};
}

WaveMember AluminumShaftMember(BarEnds ends) {
    return TorsionMember{AluminumShaft(), 40.0, ends};
}

// The position in the list and the ends inside the member say the same thing twice, so change them
// together. Position 1 means pinned for the beam but fixed for the shaft.
INSTANTIATE_TEST_SUITE_P(
    EachWaveAndEnds, MemberMarks,
    ::testing::Values(
        MarksCase{"BeamFree", MemberWave::Bending, 0, Beam(BeamEnds::Free)},
        MarksCase{"BeamPinned", MemberWave::Bending, 1, Beam(BeamEnds::Pinned)},
        MarksCase{"BeamClamped", MemberWave::Bending, 2, Beam(BeamEnds::Clamped)},
        MarksCase{"ShaftFree", MemberWave::Torsion, 0,
                  AluminumShaftMember(BarEnds::Free)},
        MarksCase{"ShaftFixed", MemberWave::Torsion, 1,
                  AluminumShaftMember(BarEnds::Fixed)}),
    CaseName());

// The beam's peaks follow the density typed in the calculator, its loss factor and its
// ends: scaled from those kept where a keystroke moves them a little, searched again
// where it moves them far or changes the beam's unit peaks; each time calc's own.
TEST_F(ResponseMembers, TheBeamsPeaksFollowItsEntriesAsCalcFindsThem) {
    // Selecting the old text first makes the typing replace it. The box still changes key by key,
    // so 0.12 passes through 0.1 on its way.
    const auto retype = [this](int box, const char* text) {
        QTest::keyClick(dlg.GetDlgItem(box), Qt::Key_A, Qt::ControlModifier);
        Type(dlg, box, text);
    };
    QTest::keyClick(dlg.GetDlgItem(IDC_MATERIAL), Qt::Key_End);  // Other
    retype(IDC_MODULUS, "1e7");
    ChooseRoundBar();
    ChooseWave(MemberWave::Bending);
    struct Step {
        const char* density;
        const char* loss;
        int ends;
    };
    // A beam's resonances go as one over the root of its density. From 0.1 to 0.12 they fall by
    // about 9 percent; from 0.1 to 3 they fall to 18 percent; from 2.5 to 0.0004 they rise 79
    // times. The third step returns to 0.1 to show that going there and back adds no error.
    for (const Step step :
         {Step{"0.1", "0.01", 0}, Step{"0.12", "0.01", 0}, Step{"0.1", "0.01", 0},
          Step{"3", "0.01", 0}, Step{"2.5", "0.02", 0}, Step{"2.5", "0.02", 2},
          Step{"0.0004", "0.02", 2}}) {
        retype(IDC_DENSITY, step.density);
        // An entry that already reads right is not typed again, so the first four steps change
        // nothing but the density and the later ones bring in the loss factor and then the ends.
        if (Child<QLineEdit>("lossFactor")->text() != QLatin1String(step.loss)) {
            Retype("lossFactor", step.loss);
        }
        if (Child<QComboBox>("beamEnds")->currentIndex() != step.ends) {
            Choose("beamEnds", step.ends);
        }
        // Read as the window reads them, whatever the process's locale.
        const BendingBeam beam =
            *BendingBeamOf(1e7, *ReadDecimalNumber(step.density), RoundInch(),
                           *ReadDecimalNumber(step.loss));
        const BeamEnds ends = static_cast<BeamEnds>(step.ends);
        const std::vector<Peak> calc =
            BeamPeaks(beam, 40, ends, 10, 100000, ResponseWindow::kMostListedPeaks);
        const std::vector<Peak>& shown = window->peakTable().peaks();
        ASSERT_EQ(shown.size(), calc.size()) << step.density;
        for (std::size_t i = 0; i < calc.size(); ++i) {
            // Equality, not nearness: peaks scaled from kept ones may not differ even in the last
            // digit from those calc finds afresh.
            EXPECT_EQ(shown[i].frequencyHz, calc[i].frequencyHz) << step.density;
            EXPECT_EQ(shown[i].rootHz, calc[i].rootHz);
            EXPECT_EQ(shown[i].magnitude, calc[i].magnitude);
            EXPECT_EQ(shown[i].magnitudeSi, calc[i].magnitudeSi);
            EXPECT_EQ(shown[i].kind, calc[i].kind);
        }
    }
}

// The table's peaks serve the chart as its own search's: all of them where they are
// few, the lowest of each stretch where 40 in from 10 Hz to 400 MHz holds some 8 000.
TEST(ChartPeaksFromTheTables, AreThoseItsOwnSearchFinds) {
    const ChartMember beam(FiniteBeamOf(AluminumBeam(RoundInch()), 40, BeamEnds::Free));
    for (const double to : {1e5, 4e8}) {
        // The lowest peaks up to a cap, as a table would hand them over. Up to 100 kHz the cap is
        // not reached and the list is complete; up to 400 MHz it holds only the lowest part.
        const std::vector<Peak> lowest =
            MemberPeaksIn(beam, 10, to, 5 * std::size_t{kCurveColumns});
        const std::vector<Peak> fresh = ChartPeaks(beam, 10, to);
        const std::vector<Peak> shared = ChartPeaks(beam, 10, to, &lowest);
        // Makes sure that the two ranges really exercise the two cases: the short one stays within
        // four peaks a column and the long one exceeds it.
        EXPECT_EQ(lowest.size() > 4 * std::size_t{kCurveColumns}, to > 1e5);
        ASSERT_EQ(shared.size(), fresh.size()) << to;
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            EXPECT_EQ(shared[i].frequencyHz, fresh[i].frequencyHz);
            EXPECT_EQ(shared[i].magnitude, fresh[i].magnitude);
            EXPECT_EQ(shared[i].drive, fresh[i].drive);
            EXPECT_EQ(shared[i].kind, fresh[i].kind);
        }
    }
}

// The peak table's CSV, as Save Peaks CSV and Copy Peaks write it.
TEST_F(ResponseMembers, TheShaftsPeakTableIsTheShellsInAMomentsUnits) {
    ChooseRoundBar();
    ChooseWave(MemberWave::Torsion);
    const std::string shell = ShellOutput(
        {"--material", "Aluminum", "--wave", "torsion", "--section", "round",
         "--diameter", "1", "--length", "40", "--peaks", "10:100000", "--format", "csv"},
        Wave);
    // Compared inside EXPECT_TRUE, which keeps two whole tables out of the failure message.
    EXPECT_TRUE(window->peakTable().csv(false) == shell);
    EXPECT_EQ(shell.substr(0, shell.find('\n')),
              "frequency_hz,drive,kind,magnitude_lbf_in_sec,magnitude_n_m_sec");
}

TEST_F(ResponseMembers, TorsionDrawsTheShaftsMomentImpedanceAsAChainOfDiscs) {
    ChooseRoundBar();
    ChooseWave(MemberWave::Torsion);
    // Entry 1 of this list is the fixed end, in keeping with the shaft compared below.
    Choose("ends", 1);
    ASSERT_TRUE(Chart().hasResponse());
    EXPECT_EQ(Chart().magnitudeAxisTitle(), QStringLiteral("|Z| (lbf in sec)"));
    EXPECT_EQ(Child<QComboBox>("impedanceUnit")->currentText(), "lbf in sec");
    const Shaft shaft = AluminumShaft();
    // The density is converted from lbm/in³ to lbf s²/in⁴, so that the chain's inertia agrees with
    // a modulus in psi and lengths in inches.
    const ChainShaft chain{shaft.shearModulus,
                           shaft.section.torsionConstant,
                           shaft.section.polarMoment,
                           kAluminumLbmIn3 * kLbfSec2PerLbmIn,
                           40,
                           0.01,
                           true};
    const ResponseChart::Curve& center = Chart().curve(Drive::Center);
    const ResponseChart::Curve& edge = Chart().curve(Drive::Edge);
    // Every 50th point up to 20 kHz, where the discs are still many to a wave.
    for (std::size_t i = 0; i < center.frequencies.size(); i += 50) {
        const double f = center.frequencies[i];
        if (f > 20000) {
            break;
        }
        // With 4000 discs along 40 in, a wave at 20 kHz, about 6 in long at a speed of some 120
        // 000 in/s, still spans about 600 of them.
        const auto atCenter = ChainMomentImpedanceAtCenter(chain, f, 4000);
        const auto atEdge = ChainMomentImpedanceAtEdge(chain, f, 4000);
        EXPECT_NEAR(std::abs(*center.impedances[i] - atCenter), 0,
                    2e-3 * std::abs(atCenter))
            << f;
        EXPECT_NEAR(std::abs(*edge.impedances[i] - atEdge), 0, 2e-3 * std::abs(atEdge))
            << f;
    }
    const SafeAbove safe = FiniteShaftSafeAbove(shaft, 40);
    EXPECT_EQ(Chart().limits().safeAboveHz[0], safe.center);
    EXPECT_EQ(Chart().limits().safeAboveHz[1], safe.edge);
    // Saint-Venant's shaft states no limit: nothing is shaded.
    EXPECT_FALSE(Chart().limits().validBelowHz);
    EXPECT_FALSE(Chart().limitShade());
}

// A measured force's impedance over a beam's forces, not over a shaft's moments.
TEST_F(ResponseMembers, AMeasurementIsDrawnOverForcesOnly) {
    ChooseRoundBar();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("measured.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "frequency_hz,edge_magnitude_lbf_sec_in,edge_phase_deg\n100,5,0\n1e4,5,0\n");
    // Closed by hand, since the file object is still in scope when the dialog opens the path and
    // unwritten text could otherwise be missing.
    file.close();
    WhenOpened([] { return QApplication::activeModalWidget(); },
               [path](QWidget* opened) {
                   auto* name =
                       opened->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                   ASSERT_NE(name, nullptr);
                   name->setText(path);
                   QTest::keyClick(name, Qt::Key_Return);
               });
    // Loaded while the bar is still drawn, so the checks below also show that a measurement
    // outlasts a change of wave.
    QTest::mouseClick(Child<QPushButton>("loadMeasurement"), Qt::LeftButton);
    ChooseWave(MemberWave::Bending);
    // The cursor starts at 1000 Hz, inside the file's 100 Hz to 10 kHz, so there is a value to
    // read.
    EXPECT_TRUE(Chart().readout().endsWith("Measured, end: |Z| = 5 lbf sec/in, phase 0°"))
        << Chart().readout().toStdString();
    ChooseWave(MemberWave::Torsion);
    // The file stays loaded and the readout gives the reason, so that the missing curve is not
    // taken for a failed load.
    EXPECT_TRUE(Chart().readout().endsWith(
        "\nMeasured: a force's impedance, not drawn over a shaft's moments"))
        << Chart().readout().toStdString();
}

TEST_F(ResponseMembers, TheCalculatorsAreaBlanksOnlyTheMembersThatNeedASection) {
    // No section has been chosen here. The two messages differ because bending lacks a second
    // moment, whereas torsion lacks a torsion constant and a polar moment.
    ChooseWave(MemberWave::Bending);
    EXPECT_FALSE(Chart().hasResponse());
    EXPECT_EQ(Chart().message(),
              "Bending needs the section's second moment I, which the calculator's area "
              "does not give: choose a section in the Waves window (Ctrl+B).");
    ChooseWave(MemberWave::Torsion);
    EXPECT_EQ(Chart().message(),
              "Torsion needs the section's torsion constant J_T and polar moment I_p: "
              "choose or type a section with them in the Waves window (Ctrl+B).");
    // The bar needs nothing beyond the area, so its chart returns without any further entry.
    ChooseWave(MemberWave::Longitudinal);
    EXPECT_TRUE(Chart().hasResponse());
}

// A laminate has no shear modulus of its own: the shaft is not drawn, the beam is, with
// no limit, and says why.
TEST_F(ResponseMembers, ALaminateBlanksTheShaftAndTheBeamsLimitOnly) {
    ChooseRoundBar();
    ClickEntry(dlg, IDC_MATERIAL, 2);  // G10
    ChooseWave(MemberWave::Bending);
    ASSERT_TRUE(Chart().hasResponse());
    EXPECT_FALSE(Chart().limits().validBelowHz);
    // The frequency above which the ends stop mattering does not depend on the shear modulus, so
    // it is still given when the other limit is not.
    EXPECT_TRUE(Chart().limits().safeAboveHz[0]);
    EXPECT_EQ(
        MemberNote(),
        "Where Euler–Bernoulli's beam stops holding is not shown: a laminate's shear "
        "modulus is not E/(2(1+ν)): type it in the Waves window (Ctrl+B).");
    // Asks whether the label would show with its window, so the answer does not depend on the
    // window itself being on the screen.
    EXPECT_TRUE(Child<QLabel>("memberNote")->isVisibleTo(window));
    ChooseWave(MemberWave::Torsion);
    EXPECT_FALSE(Chart().hasResponse());
    EXPECT_EQ(
        Chart().message(),
        "Torsion needs G10's shear modulus, which is not E/(2(1+ν)) for a laminate: "
        "type it in the Waves window (Ctrl+B).");
    // The chart's own message already gives the reason here, so the note is hidden instead of
    // saying it twice.
    EXPECT_FALSE(Child<QLabel>("memberNote")->isVisibleTo(window));
}

TEST_F(ResponseMembers, TheSavedBeamWithPeaksIsTheShells) {
    ChooseRoundBar();
    ChooseWave(MemberWave::Bending);
    Choose("beamEnds", 2);
    Retype("from", "20");
    Retype("to", "20000");
    Child<QSpinBox>("points")->setValue(300);
    const QLabel* note = Child<QLabel>("missedPeaks");
    // Read before the peaks are added: it tells that an even sweep of 300 points passes over some
    // of them.
    EXPECT_TRUE(note->text().startsWith("300 points miss "))
        << note->text().toStdString();
    QTest::mouseClick(Child<QCheckBox>("withPeaks"), Qt::LeftButton);
    const std::string shell = ShellOutput(
        {"--material", "Aluminum", "--wave", "bending", "--section", "round",
         "--diameter", "1", "--length", "40", "--ends", "clamped", "--loss-factor",
         "0.01", "--sweep", "20:20000:300", "--with-peaks", "--format", "csv"},
        Wave);
    EXPECT_TRUE(SavedCsv() == shell);
    // Confirms that the output does contain a peak's row; two files that both lacked the peaks
    // would also be equal.
    EXPECT_NE(shell.find(",center_resonance\n"), std::string::npos);
}

// The shell reads each dimension in inches before it works the section out; a
// section worked out in cm and scaled differs in its last digits.
TEST_F(ResponseMembers, TheSavedBeamInCentimetresIsTheShells) {
    ChooseRoundBar();
    // The unit comes before the number, so that 1.5 is typed as centimetres, about 0.59 in.
    QTest::keyClick(Waves()->findChild<QComboBox*>(QStringLiteral("lengthUnit")),
                    Qt::Key_Down);
    auto* diameter = Waves()->findChild<QLineEdit*>(QStringLiteral("diameter"));
    diameter->selectAll();
    QTest::keyClicks(diameter, QStringLiteral("1.5"));
    ChooseWave(MemberWave::Bending);
    // The response window has a length unit of its own, apart from the one in the waves window, so
    // both are set.
    Choose("lengthUnit", 1);
    Retype("length", "100");
    const std::string shell = ShellOutput(
        {"--material", "Aluminum",   "--wave",        "bending",       "--section",
         "round",      "--diameter", "1.5",           "--length-unit", "cm",
         "--length",   "100",        "--ends",        "free",          "--loss-factor",
         "0.01",       "--sweep",    "10:100000:400", "--format",      "csv"},
        Wave);
    EXPECT_TRUE(SavedCsv() == shell);
}

TEST_F(ResponseMembers, TheTitleBlockNamesTheWaveAndTheSection) {
    ChooseRoundBar();
    ChooseWave(MemberWave::Bending);
    Choose("beamEnds", 2);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.svg"));
    ASSERT_EQ(window->save(ResponseWindow::Export::Svg, path), "");
    const std::string svg = FileContents(path.toStdString());
    // The words are searched for in the file itself, so the title block has to be saved as text
    // and not as outlines. The area is π/4, that of a 1 in circle.
    for (const char* text :
         {"Wave: bending, force at the center and at the end",
          "Section (Waves window): A = 0.7853981633974483 in", "ends clamped"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
}

TEST_F(ResponseMembers, TheSavedShaftsMobilityIsTheShells) {
    ChooseRoundBar();
    ChooseWave(MemberWave::Torsion);
    Choose("ends", 1);
    Choose("quantity", 1);
    Retype("length", "25.5");
    const std::string shell =
        ShellOutput({"--material", "Aluminum", "--wave", "torsion", "--section", "round",
                     "--diameter", "1", "--length", "25.5", "--ends", "fixed", "--sweep",
                     "10:100000:400", "--quantity", "mobility", "--format", "csv"},
                    Wave);
    // The sweep is not typed here: 10 Hz to 100 kHz in 400 points is what the window starts with,
    // and the shell is given the same.
    EXPECT_TRUE(SavedCsv() == shell);
    // The column's unit is per lbf in sec, that of a moment's mobility, which a force's columns
    // would not have.
    EXPECT_NE(shell.find("center_moment_real_per_lbf_in_sec"), std::string::npos);
}

// The legend and the dashed lines' labels of a beam's and a shaft's chart, on a
// window as it opens on a 1600x1200 screen (ChartPlacementEnglish and German).
struct PlacedCase {
    const char* name;
    MemberWave wave;
    int ends;  // in the wave's list
};

void PrintTo(const PlacedCase& c, std::ostream* os) {
    *os << c.name;
}

class MemberChartPlacement : public ResponseMembers,
                             public ::testing::WithParamInterface<PlacedCase> {
protected:
    void SetUp() override {
        // The base goes first, as it opens the window and types the area that the choices below
        // build on.
        ResponseMembers::SetUp();
        ChooseRoundBar();
        ChooseWave(GetParam().wave);
        Choose(GetParam().wave == MemberWave::Bending ? "beamEnds" : "ends",
               GetParam().ends);
        // A plot lower than this has no corner free of the curves for the legend.
        if (Chart().height() < 300) {
            // Skipping in SetUp also keeps the test's body from running, so a small screen gives a
            // skipped test and not a failed one.
            GTEST_SKIP() << "run on a 1600x1200 screen (ChartPlacementEnglish/German)";
        }
        ASSERT_TRUE(Chart().hasResponse());
    }
};

TEST_P(MemberChartPlacement, TheLegendAndLabelsCoverNoMarkNorEachOther) {
    const QRectF plot = Chart().plotsIn(Chart().rect()).first;
    const QRectF legend = Chart().legendBox();
    const QRectF center = Chart().infiniteBarLabelBox(Drive::Center);
    const QRectF edge = Chart().infiniteBarLabelBox(Drive::Edge);
    const ChartInk ink = Chart().ink();
    // Without any marks the loop over them would pass while checking nothing.
    ASSERT_FALSE(ink.marks.empty());
    EXPECT_FALSE(center.intersects(edge));
    for (const QRectF& box : {legend, center, edge}) {
        EXPECT_TRUE(plot.contains(box));
        for (const QRectF& mark : ink.marks) {
            EXPECT_FALSE(mark.intersects(box)) << mark.x() << " " << mark.y();
        }
        // The limit's reason, where the chart is shaded.
        for (const QRectF& laid : ink.boxes) {
            EXPECT_FALSE(laid.intersects(box));
        }
    }
    // Together with the check of the two labels above, this covers the three pairs that the legend
    // and labels can form.
    EXPECT_FALSE(legend.intersects(center) || legend.intersects(edge));
}

INSTANTIATE_TEST_SUITE_P(
    FortyInches, MemberChartPlacement,
    ::testing::Values(PlacedCase{"BeamFree", MemberWave::Bending, 0},
                      PlacedCase{"BeamClamped", MemberWave::Bending, 2},
                      PlacedCase{"ShaftFree", MemberWave::Torsion, 0},
                      PlacedCase{"ShaftFixed", MemberWave::Torsion, 1}),
    CaseName());

}  // namespace
