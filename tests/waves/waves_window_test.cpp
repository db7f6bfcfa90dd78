#include <gtest/gtest.h>

#include <QPushButton>

#include "tests/case_name.h"
#include "tests/waves/waves_fixture.h"
#include "widgets/focus_ring.h"

// The expected numbers are worked out by hand from the formulas (the bar in the
// calculator's chain of factors; Euler-Bernoulli's k = (w^2 m' / B)^(1/4)); each
// "holds below" is the frequency where a Timoshenko beam, solved for a point force
// on an infinite beam as two waves and the center's two conditions, departs 5 % from
// the Euler-Bernoulli beam. Aluminum: E = 1e7 psi, 0.1 lbm/in^3, nu = 0.33.

namespace {

// Every cell of the bending row, in order.
struct BendingCells {
    const char *speed, *wavelength, *centerForce, *edgeForce, *centerMoment, *edgeMoment,
        *holdsBelow;
};

class WavesWindowTest : public WavesFixture {
protected:
    void ExpectBending(const BendingCells& c) const {
        EXPECT_EQ(Cell("bending.speed"), c.speed);
        EXPECT_EQ(Cell("bending.wavelength"), c.wavelength);
        EXPECT_EQ(Cell("bending.centerForce"), c.centerForce);
        EXPECT_EQ(Cell("bending.edgeForce"), c.edgeForce);
        EXPECT_EQ(Cell("bending.centerMoment"), c.centerMoment);
        EXPECT_EQ(Cell("bending.edgeMoment"), c.edgeMoment);
        EXPECT_EQ(Cell("bending.holdsBelow"), c.holdsBelow);
        EXPECT_EQ(Cell("bending.missing"), "");
    }
};

constexpr const char* kAluminumSpeed = "1.965e+05 in/sec\n4990 m/sec";
constexpr const char* kAluminumWavelength = "196.5 in\n4.99 m";  // at 1000 Hz

TEST_F(WavesWindowTest, FollowsAKeystrokeInTheCalculator) {
    EXPECT_EQ(Cell("longitudinal.speed"), kAluminumSpeed);
    EXPECT_EQ(Cell("longitudinal.wavelength"), kAluminumWavelength);
    EXPECT_EQ(Cell("longitudinal.centerForce"), "");
    EXPECT_EQ(Cell("longitudinal.missing"), "needs the calculator's area");
    EXPECT_EQ(Cell("longitudinal.centerMoment"), "–");
    EXPECT_EQ(Child<QLabel>("sectionShown")->text(), "A = 0 inch^2, the calculator's");

    Type(dlg, IDC_AREA, "1");
    EXPECT_EQ(Cell("longitudinal.centerForce"), "101.8 lbf sec/in\n1.783e+04 N sec/m");
    EXPECT_EQ(Cell("longitudinal.edgeForce"), "50.9 lbf sec/in\n8914 N sec/m");
    EXPECT_EQ(Cell("longitudinal.missing"), "");
    EXPECT_EQ(Child<QLabel>("sectionShown")->text(), "A = 1 inch^2, the calculator's");
    // Only an area is known: no second moment for bending.
    EXPECT_EQ(Cell("bending.speed"), "");
    EXPECT_EQ(Cell("bending.holdsBelow"), "");
    EXPECT_EQ(Cell("bending.missing"), "needs a section with a second moment");

    ClickEntry(dlg, IDC_MATERIAL, 5);  // Steel: 3e7 psi, 0.285 lbm/in^3
    EXPECT_EQ(Cell("longitudinal.speed"), "2.016e+05 in/sec\n5120 m/sec");
    EXPECT_EQ(Cell("longitudinal.centerForce"), "297.6 lbf sec/in\n5.213e+04 N sec/m");
}

TEST_F(WavesWindowTest, ASectionChangeMovesEveryDependentRow) {
    Type(dlg, IDC_AREA, "1");
    Choose("sectionKind", kRound);  // diameter 1 inch
    EXPECT_EQ(Child<QLabel>("sectionShown")->text(),
              "A = 0.7854 inch^2, I = 0.04909 inch^4, J_T = 0.09817 inch^4, "
              "I_p = 0.09817 inch^4");
    EXPECT_EQ(Cell("longitudinal.speed"), kAluminumSpeed);
    EXPECT_EQ(Cell("longitudinal.centerForce"), "79.95 lbf sec/in\n1.4e+04 N sec/m");
    EXPECT_EQ(Cell("longitudinal.edgeForce"), "39.97 lbf sec/in\n7001 N sec/m");
    ExpectBending({"1.757e+04 in/sec\n446.2 m/sec", "17.57 in\n0.4462 m",
                   "7.149 + j7.149 lbf sec/in\n1252 + j1252 N sec/m",
                   "1.787 + j1.787 lbf sec/in\n313 + j313 N sec/m",
                   "55.88 - j55.88 lbf in sec\n6.314 - j6.314 N m sec",
                   "13.97 - j13.97 lbf in sec\n1.579 - j1.579 N m sec", "3135 Hz"});

    Retype("diameter", "2");
    EXPECT_EQ(Cell("longitudinal.centerForce"), "319.8 lbf sec/in\n5.601e+04 N sec/m");
    EXPECT_EQ(Cell("longitudinal.edgeForce"), "159.9 lbf sec/in\n2.8e+04 N sec/m");
    ExpectBending({"2.484e+04 in/sec\n631 m/sec", "24.84 in\n0.631 m",
                   "40.44 + j40.44 lbf sec/in\n7082 + j7082 N sec/m",
                   "10.11 + j10.11 lbf sec/in\n1771 + j1771 N sec/m",
                   "632.3 - j632.3 lbf in sec\n71.44 - j71.44 N m sec",
                   "158.1 - j158.1 lbf in sec\n17.86 - j17.86 N m sec", "1568 Hz"});

    Choose("lengthUnit", 1);  // 2 cm
    EXPECT_EQ(Child<QLabel>("sectionShown")->text(),
              "A = 3.142 cm^2, I = 0.7854 cm^4, J_T = 1.571 cm^4, I_p = 1.571 cm^4");
    EXPECT_EQ(Cell("longitudinal.centerForce"), "49.57 lbf sec/in\n8681 N sec/m");
    ExpectBending({"1.559e+04 in/sec\n395.9 m/sec", "15.59 in\n0.3959 m",
                   "3.933 + j3.933 lbf sec/in\n688.8 + j688.8 N sec/m",
                   "0.9833 + j0.9833 lbf sec/in\n172.2 + j172.2 N sec/m",
                   "24.21 - j24.21 lbf in sec\n2.735 - j2.735 N m sec",
                   "6.052 - j6.052 lbf in sec\n0.6838 - j0.6838 N m sec", "3982 Hz"});
    EXPECT_EQ(Cell("longitudinal.speed"), kAluminumSpeed);
}

struct Unusable {
    const char* name;
    const char* box;
    const char* text;
    const char* problem;
    // Cells that go blank, with the reason each row then gives; all others keep
    // their numbers.
    std::vector<const char*> blanked;
    // What each row misses, in the table's order.
    std::array<const char*, 4> missing;
};

constexpr std::array<const char*, 4> kRows{"longitudinal", "bending", "torsion", "plate"};

void PrintTo(const Unusable& c, std::ostream* os) {
    *os << c.name;
}

class UnusableInputs : public WavesFixture,
                       public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusableInputs, BlankOnlyWhatDependsOnThemAndSayWhy) {
    const Unusable& c = GetParam();
    Type(dlg, IDC_AREA, "1");
    Choose("sectionKind", kRound);
    QStringList cells;
    for (const char* row : kRows) {
        for (const char* column : {"speed", "wavelength", "centerForce", "edgeForce",
                                   "centerMoment", "edgeMoment", "holdsBelow"}) {
            cells << QStringLiteral("%1.%2").arg(row, column);
        }
    }
    QStringList before;
    for (const QString& cell : cells) {
        before << Cell(cell.toLatin1().constData());
    }
    Retype(c.box, c.text);
    for (int i = 0; i < cells.size(); ++i) {
        const QByteArray name = cells[i].toLatin1();
        const bool blanked =
            std::any_of(c.blanked.begin(), c.blanked.end(),
                        [&](const char* blank) { return cells[i] == blank; });
        EXPECT_EQ(Cell(name.constData()), blanked ? QString() : before[i]) << name.data();
    }
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        const std::string missing = std::string(kRows[row]) + ".missing";
        EXPECT_EQ(Cell(missing.c_str()), c.missing[row]) << kRows[row];
    }
    EXPECT_EQ(Child(c.box)->property("problem").toString(), c.problem);
    EXPECT_TRUE(Child<QLabel>("problems")->text().contains(c.problem));
}

INSTANTIATE_TEST_SUITE_P(
    Each, UnusableInputs,
    ::testing::Values(
        Unusable{"FrequencyZero",
                 "frequency",
                 "0",
                 "Frequency: type a number above 0 and at most 1e9.",
                 {"longitudinal.wavelength", "bending.speed", "bending.wavelength",
                  "bending.centerForce", "bending.edgeForce", "bending.centerMoment",
                  "bending.edgeMoment", "torsion.wavelength", "plate.speed",
                  "plate.wavelength"},
                 {"needs a frequency", "needs a frequency", "needs a frequency",
                  "needs a frequency"}},
        Unusable{"DiameterNotANumber",
                 "diameter",
                 "abc",
                 "Diameter: type a number above 0.",
                 {"longitudinal.centerForce", "longitudinal.edgeForce", "bending.speed",
                  "bending.wavelength", "bending.centerForce", "bending.edgeForce",
                  "bending.centerMoment", "bending.edgeMoment", "bending.holdsBelow",
                  "longitudinal.holdsBelow", "torsion.speed", "torsion.wavelength",
                  "torsion.centerMoment", "torsion.edgeMoment"},
                 {"needs a usable section: mend the marked entry",
                  "needs a usable section: mend the marked entry",
                  "needs a usable section: mend the marked entry", ""}},
        Unusable{"PlateThicknessZero",
                 "thickness",
                 "0",
                 "Plate thickness: type a number above 0.",
                 {"plate.speed", "plate.wavelength", "plate.centerForce",
                  "plate.edgeForce", "plate.holdsBelow"},
                 {"", "", "", "needs a plate thickness"}}),
    CaseName());

// A round shaft: c_T = sqrt(G / rho), Z_M = sqrt(G J_T rho I_p) at an end; the
// thin bar's limit f = c0 sqrt(1 - 0.99^2) / (2 pi nu r_p), r_p = d / sqrt(8).
TEST_F(WavesWindowTest, TorsionAndTheBarsLimitFollowTheSection) {
    Type(dlg, IDC_AREA, "1");
    EXPECT_EQ(Cell("torsion.missing"), "needs a section with a second moment");
    EXPECT_EQ(Cell("longitudinal.holdsBelow"), "3.35e+04 Hz");  // a round bar of 1 inch^2
    Choose("sectionKind", kRound);
    EXPECT_EQ(Cell("torsion.speed"), "1.205e+05 in/sec\n3060 m/sec");
    EXPECT_EQ(Cell("torsion.wavelength"), "120.5 in\n3.06 m");
    EXPECT_EQ(Cell("torsion.centerForce"), "–");
    EXPECT_EQ(Cell("torsion.centerMoment"), "6.128 lbf in sec\n0.6924 N m sec");
    EXPECT_EQ(Cell("torsion.edgeMoment"), "3.064 lbf in sec\n0.3462 N m sec");
    EXPECT_EQ(Cell("torsion.missing"), "");
    EXPECT_EQ(Cell("longitudinal.holdsBelow"), "3.78e+04 Hz");
    Choose("sectionKind", 4);  // typed: no torsion constant yet
    Retype("typedArea", "1");
    Retype("typedSecondMoment", "0.1");
    EXPECT_EQ(Cell("torsion.missing"),
              "needs the section's torsion constant and polar moment");
    EXPECT_EQ(Cell("longitudinal.holdsBelow"), "3.35e+04 Hz");
}

// A thin plate, h = 0.25 inch, nu = 0.3 typed for Other: B'' = E h^3 / (12 (1 - nu^2)),
// m'' = rho h; 8 sqrt(B'' m'') at the center, 2.1646 sqrt(B'' m'') at a free edge; thin
// below lambda_B = 6 h.
TEST_F(WavesWindowTest, APlateOfOtherTakesThePoissonsRatioTyped) {
    ClickEntry(dlg, IDC_MATERIAL, 7);
    ReplaceText(dlg, IDC_MODULUS, "1e7");
    ReplaceText(dlg, IDC_DENSITY, "0.1");
    EXPECT_FALSE(Child("poisson")->isReadOnly());
    Retype("poisson", "0.6");
    EXPECT_EQ(Cell("plate.missing"), "needs Poisson's ratio");
    EXPECT_EQ(Cell("plate.centerForce"), "");
    Retype("poisson", "0.3");
    EXPECT_EQ(Cell("plate.speed"), "9664 in/sec\n245.5 m/sec");
    EXPECT_EQ(Cell("plate.wavelength"), "9.664 in\n0.2455 m");
    EXPECT_EQ(Cell("plate.centerForce"), "7.701 lbf sec/in\n1349 N sec/m");
    EXPECT_EQ(Cell("plate.edgeForce"), "2.084 lbf sec/in\n364.9 N sec/m");
    EXPECT_EQ(Cell("plate.holdsBelow"), "4.151e+04 Hz");
    EXPECT_EQ(Cell("plate.centerMoment"), "–");
    EXPECT_EQ(Cell("plate.missing"), "");
}

TEST_F(WavesWindowTest, ATubeWallAsThickAsItsRadiusIsNoSection) {
    Choose("sectionKind", 2);
    Retype("outerDiameter", "1");
    Retype("wall", "0.5");
    EXPECT_EQ(Child("wall")->property("problem").toString(),
              "Wall: type less than half the outer diameter.");
    EXPECT_EQ(Cell("bending.missing"), "needs a usable section: mend the marked entry");
    Retype("wall", "0.1");
    EXPECT_EQ(Cell("bending.missing"), "");
}

TEST_F(WavesWindowTest, TheAreaButtonTypesTheSectionsAreaIntoTheCalculator) {
    Type(dlg, IDC_AREA, "1");
    auto* button = Child<QPushButton>("putArea");
    EXPECT_FALSE(button->isVisible());  // the calculator's own area
    Choose("sectionKind", kRound);
    Retype("diameter", "2");
    Choose("lengthUnit", 1);
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(Child<QLabel>("areaDiffers")->text(),
              "This section's area, 3.142 cm^2, differs from the calculator's, 1 inch^2: "
              "the longitudinal row is this section's.");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Text(dlg.m_editArea), "3.141592653589793");
    EXPECT_EQ(dlg.m_listAreaUnit.GetCurSel(), 1);  // cm^2
    EXPECT_EQ(
        Text(dlg.m_editImpedance),
        "Center Excitation \r\n\r\n       49.57 lbf sec/in \r\n        8681 N sec/m "
        "\r\n\r\nEdge Excitation \r\n\r\n       24.78 lbf sec/in \r\n        4340 N "
        "sec/m ");
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(Child<QLabel>("areaDiffers")->isVisible());
    // The calculator goes on as it always has: a key typed there is an area of its own.
    ReplaceText(dlg, IDC_AREA, "2");
    EXPECT_TRUE(button->isVisible());
}

TEST_F(WavesWindowTest, ALaminateAsksForItsShearModulus) {
    Choose("sectionKind", kRound);
    EXPECT_TRUE(Child("shearModulus")->isReadOnly());  // Aluminum's, from E and nu
    EXPECT_EQ(Child("shearModulus")->text(), "3.759e+06");
    ClickEntry(dlg, IDC_MATERIAL, 2);  // G10: 2.7e6 psi, 0.065 lbm/in^3, nu = 0.12
    EXPECT_EQ(Child("poisson")->text(), "0.12");
    EXPECT_TRUE(Child("poisson")->isReadOnly());
    EXPECT_FALSE(Child("shearModulus")->isReadOnly());
    EXPECT_EQ(Child("shearModulus")->text(), "");
    EXPECT_EQ(Child<QLabel>("shearModulusNote")->text(),
              "G10 is a laminate: its shear modulus is not E / (2 (1 + ν)). Type it: the "
              "bending limit needs it.");
    EXPECT_EQ(Cell("bending.holdsBelow"), "");
    EXPECT_EQ(Cell("bending.missing"), "needs the laminate's shear modulus, typed above");
    EXPECT_EQ(Cell("bending.speed"), "1.41e+04 in/sec\n358.2 m/sec");

    Retype("shearModulus", "6.7e5");
    EXPECT_EQ(Cell("bending.holdsBelow"), "1251 Hz");
    EXPECT_EQ(Cell("bending.missing"), "");
}

// Other's shear modulus: E / (2 (1 + nu)) while left empty, as Aluminum's with the
// same E and nu; else the typed one, c_T = sqrt(G / rho) = 1.243e5 in/sec at 4e6 psi.
TEST_F(WavesWindowTest, OthersShearModulusIsDerivedTypedOrAskedFor) {
    Choose("sectionKind", kRound);
    ClickEntry(dlg, IDC_MATERIAL, 7);
    ReplaceText(dlg, IDC_MODULUS, "1e7");
    ReplaceText(dlg, IDC_DENSITY, "0.1");
    EXPECT_EQ(Child("poisson")->text(), "0.33");  // Aluminum's, now typed
    EXPECT_EQ(Cell("torsion.speed"), "1.205e+05 in/sec\n3060 m/sec");

    Retype("shearModulus", "x");
    EXPECT_EQ(Child("shearModulus")->property("problem").toString(),
              "Shear modulus: type a number above 0.");
    EXPECT_EQ(Cell("torsion.speed"), "");
    EXPECT_EQ(Cell("torsion.missing"), "needs a usable shear modulus");
    for (const char* box : {"shearModulus", "poisson"}) {
        Child(box)->selectAll();
        QTest::keyClick(Child(box), Qt::Key_Backspace);
    }
    EXPECT_EQ(Child("shearModulus")->property("problem").toString(), "");
    EXPECT_EQ(Child("poisson")->property("problem").toString(),
              "Poisson's ratio: type a number from 0 to below 0.5.");
    EXPECT_EQ(Cell("torsion.missing"), "needs Poisson's ratio or a typed shear modulus");
    // The shell's range: a negative ratio would put the thin bar's limit below 0 Hz.
    Retype("poisson", "-0.3");
    EXPECT_EQ(Child("poisson")->property("problem").toString(),
              "Poisson's ratio: type a number from 0 to below 0.5.");
    EXPECT_EQ(Cell("torsion.missing"), "needs Poisson's ratio or a typed shear modulus");

    Retype("shearModulus", "4e6");
    EXPECT_EQ(Cell("torsion.speed"), "1.243e+05 in/sec\n3156 m/sec");
    EXPECT_EQ(Cell("torsion.missing"), "");
}

}  // namespace

// As in any dialog, the focus starts on the first entry, not on the scroll area round
// the window's content.
TEST_F(WavesWindowTest, OpensWithTheFocusOnItsFirstEntry) {
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
    EXPECT_EQ(QApplication::focusWidget(), Child<QComboBox>("sectionKind"));
}

// The waves window shows the one focus ring every window shows, on what Tab reaches.
TEST_F(WavesWindowTest, TabShowsTheFocusRingOnTheFocusedBox) {
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
    QLineEdit* frequency = Child("frequency");
    ASSERT_NE(frequency, nullptr);
    frequency->setFocus(Qt::TabFocusReason);
    const auto* ring = frequency->findChild<FocusRing*>();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->geometry(), frequency->rect());
}
