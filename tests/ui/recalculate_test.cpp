/*
 * Checks the dialog's calculation by filling its lists and boxes, calling Recalculate directly and
 * reading back the result texts and the module-level variables. A table of cases feeds two tests,
 * one for the exact texts and one for a repeated call. Further tests compare the stored doubles
 * exactly and the edge values with the center values. The last one types into the box instead, to
 * see how a comma is read.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "calc/globals/variables.h"
#include "res/resource.h"
#include "tests/case_name.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/expected_texts.h"
#include "tests/ui/numbers_in.h"
#include "tests/ui/user_actions.h"
#include "ui/impedance_dlg.h"

namespace {

// The cases fill this by position, so a field moved here silently changes the meaning of
// neighbours of the same type.
struct RecalculateCase {
    const char* name;
    // Inputs are kept as text, since padding, an empty box and letters are among the things
    // tested.
    const char* modulus;
    const char* density;
    const char* area;
    // Zero-based list rows. In the unit lists the cases use row 1 for pascals, kilograms and
    // square centimetres: an area of 2 with steel gives 92.27 lbf sec/in in row 1 and 595.3 in row
    // 0, a ratio of about 6.45.
    int material, modulusUnit, densityUnit, areaUnit;
    // Both expected texts are compared character by character, including the \r\n line ends, the
    // trailing space and the padding that brings each number to 12 characters.
    const char* speed;
    const char* impedance;
};

void PrintTo(const RecalculateCase& c, std::ostream* os) {
    *os << c.name;
}

class RecalculateTest : public DialogFixture,
                        public ::testing::WithParamInterface<RecalculateCase> {
protected:
    // Puts the case into the boxes and lists without any handler running.
    void Enter(const RecalculateCase& c) {
        // As no handler runs, choosing a material does not fill in its modulus and density. A case
        // with a listed material therefore brings these texts itself, as the aluminum and steel
        // cases do.
        dlg.m_listMaterial.SetCurSel(c.material);
        dlg.m_listModulusUnit.SetCurSel(c.modulusUnit);
        dlg.m_listDensityUnit.SetCurSel(c.densityUnit);
        dlg.m_listAreaUnit.SetCurSel(c.areaUnit);
        WriteQuietly(dlg.m_editModulus, c.modulus);
        WriteQuietly(dlg.m_editDensity, c.density);
        WriteQuietly(dlg.m_editArea, c.area);
    }
};

TEST_P(RecalculateTest, WritesBothResultTexts) {
    const RecalculateCase& c = GetParam();
    Enter(c);
    // Enter has triggered nothing, so this call alone produces the texts compared below.
    dlg.Recalculate();
    EXPECT_EQ(Text(dlg.m_editSpeed), c.speed);
    EXPECT_EQ(Text(dlg.m_editImpedance), c.impedance);
}

// Guards against a calculation that feeds on its own output, such as a unit conversion applied
// again to a value that is already converted.
TEST_P(RecalculateTest, SecondCallChangesNothing) {
    const RecalculateCase& c = GetParam();
    Enter(c);
    dlg.Recalculate();
    const std::string speed = Text(dlg.m_editSpeed);
    const std::string impedance = Text(dlg.m_editImpedance);
    // Compared as a double as well, because four displayed digits would hide a small drift.
    const double modulusPa = g_dModulusPa;
    dlg.Recalculate();
    EXPECT_EQ(Text(dlg.m_editSpeed), speed);
    EXPECT_EQ(Text(dlg.m_editImpedance), impedance);
    EXPECT_EQ(g_dModulusPa, modulusPa);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecalculateTest,
    ::testing::Values(
        RecalculateCase{"AluminumOneSquareInch", "      1e+07", "        0.1", "1", 0, 0,
                        0, 0, kAluminumSpeed, kAluminumOneSquareInch},
        RecalculateCase{"AluminumTypedInSi", "6.8912e10", "2767.5", "1", 7, 1, 1, 0,
                        kAluminumSpeed, kAluminumOneSquareInch},
        RecalculateCase{"SteelTwoSquareCentimetres", "      3e+07", "      0.285", "2", 5,
                        0, 0, 1, kSteelSpeed,
                        "Center Excitation \r\n\r\n       92.27 lbf sec/in \r\n"
                        "   1.616e+04 N sec/m \r\n\r\nEdge Excitation \r\n\r\n"
                        "       46.13 lbf sec/in \r\n        8080 N sec/m "},
        RecalculateCase{"SteelTwoSquareInches", "      3e+07", "      0.285", "2", 5, 0,
                        0, 0, kSteelSpeed,
                        "Center Excitation \r\n\r\n       595.3 lbf sec/in \r\n"
                        "   1.043e+05 N sec/m \r\n\r\nEdge Excitation \r\n\r\n"
                        "       297.6 lbf sec/in \r\n   5.213e+04 N sec/m "},
        RecalculateCase{
            "SteelRoundedPascals", "  2.067e+11", "      0.285", "", 5, 1, 0, 0,
            "   2.015e+05 in/sec \r\n    1.68e+04 ft/sec \r\n\r\n        5119 m/sec ",
            kBlank},
        RecalculateCase{"ModulusAtUpperBound", "1e20", "0.1", "1", 7, 0, 0, 0, kBlank,
                        kBlank},
        RecalculateCase{
            "ModulusJustBelowUpperBound", "9.99e19", "0.1", "1", 7, 0, 0, 0,
            "   6.209e+11 in/sec \r\n   5.175e+10 ft/sec \r\n\r\n   1.577e+10 m/sec ",
            "Center Excitation \r\n\r\n   3.217e+08 lbf sec/in \r\n"
            "   5.635e+10 N sec/m \r\n\r\nEdge Excitation \r\n\r\n"
            "   1.609e+08 lbf sec/in \r\n   2.817e+10 N sec/m "},
        RecalculateCase{"ModulusOverflows", "1e999", "0.1", "1", 7, 0, 0, 0, kBlank,
                        kBlank},
        RecalculateCase{"PascalsBelowWindow", "6.8e-7", "0.1", "1", 7, 1, 0, 0, kBlank,
                        kBlank},
        RecalculateCase{
            "PascalsJustInsideWindow", "6.9e-7", "0.1", "1", 7, 1, 0, 0,
            "   0.0006217 in/sec \r\n    5.18e-05 ft/sec \r\n\r\n   1.579e-05 m/sec ",
            "Center Excitation \r\n\r\n   3.221e-07 lbf sec/in \r\n"
            "   5.641e-05 N sec/m \r\n\r\nEdge Excitation \r\n\r\n"
            "    1.61e-07 lbf sec/in \r\n   2.821e-05 N sec/m "},
        RecalculateCase{"KilogramsBelowWindow", "1e7", "2.7e-6", "1", 7, 0, 1, 0, kBlank,
                        kBlank},
        RecalculateCase{
            "KilogramsJustInsideWindow", "1e7", "2.8e-6", "1", 7, 0, 1, 0,
            "   6.176e+09 in/sec \r\n   5.147e+08 ft/sec \r\n\r\n   1.569e+08 m/sec ",
            "Center Excitation \r\n\r\n    0.003238 lbf sec/in \r\n"
            "       0.567 N sec/m \r\n\r\nEdge Excitation \r\n\r\n"
            "    0.001619 lbf sec/in \r\n      0.2835 N sec/m "},
        RecalculateCase{"AreaAtUpperBound", "1e7", "0.1", "1000000", 7, 0, 0, 0,
                        kAluminumSpeed, kBlank},
        RecalculateCase{"AreaJustBelowUpperBound", "1e7", "0.1", "999999", 7, 0, 0, 0,
                        kAluminumSpeed,
                        "Center Excitation \r\n\r\n   1.018e+08 lbf sec/in \r\n"
                        "   1.783e+10 N sec/m \r\n\r\nEdge Excitation \r\n\r\n"
                        "    5.09e+07 lbf sec/in \r\n   8.914e+09 N sec/m "},
        RecalculateCase{"AreaEmpty", "1e7", "0.1", "", 7, 0, 0, 0, kAluminumSpeed,
                        kBlank},
        RecalculateCase{"AreaZero", "1e7", "0.1", "0", 7, 0, 0, 0, kAluminumSpeed,
                        kBlank},
        RecalculateCase{"AreaNegative", "1e7", "0.1", "-1", 7, 0, 0, 0, kAluminumSpeed,
                        kBlank},
        RecalculateCase{"AreaLetters", "1e7", "0.1", "abc", 7, 0, 0, 0, kAluminumSpeed,
                        kBlank},
        RecalculateCase{"ModulusEmpty", "", "0.1", "1", 7, 0, 0, 0, kBlank, kBlank},
        RecalculateCase{"ModulusZero", "0", "0.1", "1", 7, 0, 0, 0, kBlank, kBlank},
        RecalculateCase{"ModulusNegative", "-1e7", "0.1", "1", 7, 0, 0, 0, kBlank,
                        kBlank},
        RecalculateCase{"ModulusLetters", "abc", "0.1", "1", 7, 0, 0, 0, kBlank, kBlank},
        RecalculateCase{
            "ModulusWithTrailingLetters", "12abc", "0.1", "1", 7, 0, 0, 0,
            "       215.2 in/sec \r\n       17.93 ft/sec \r\n\r\n       5.466 m/sec ",
            "Center Excitation \r\n\r\n      0.1115 lbf sec/in \r\n"
            "       19.53 N sec/m \r\n\r\nEdge Excitation \r\n\r\n"
            "     0.05575 lbf sec/in \r\n       9.764 N sec/m "},
        RecalculateCase{"ModulusWithLeadingBlank", " 3e7", "0.285", "1", 7, 0, 0, 0,
                        kSteelSpeed,
                        "Center Excitation \r\n\r\n       297.6 lbf sec/in \r\n"
                        "   5.213e+04 N sec/m \r\n\r\nEdge Excitation \r\n\r\n"
                        "       148.8 lbf sec/in \r\n   2.606e+04 N sec/m "},
        RecalculateCase{"DensityEmpty", "1e7", "", "1", 7, 0, 0, 0, kBlank, kBlank},
        RecalculateCase{"DensityNegative", "1e7", "-0.1", "1", 7, 0, 0, 0, kBlank,
                        kBlank}),
    CaseName());

// For tests that set only what they need and rely on the state the fixture gives the dialog for
// everything else.
class RecalculateValues : public DialogFixture {};

TEST_F(RecalculateValues, AluminumSpeedsAreExact) {
    // Only the area is written. The aluminum values must already be in the dialog when the test
    // starts.
    WriteQuietly(dlg.m_editArea, "1");
    dlg.Recalculate();
    // EXPECT_EQ allows no tolerance, so even reordering the arithmetic may break these lines. The
    // other two speeds follow from the first: 196458.08 / 12 is 16371.51 and 196458.08 * 0.0254 is
    // 4990.04.
    EXPECT_EQ(g_dSpeedInSec, 196458.0802153192);
    EXPECT_EQ(g_dSpeedFtSec, 16371.506684609934);
    EXPECT_EQ(g_dSpeedMSec, 4990.035237469108);
}

TEST_F(RecalculateValues, PascalsAreConvertedWithTheStoredReciprocal) {
    dlg.m_listMaterial.SetCurSel(7);
    dlg.m_listModulusUnit.SetCurSel(1);
    WriteQuietly(dlg.m_editModulus, "100000");
    dlg.Recalculate();
    EXPECT_EQ(g_dModulusPa, 100000.0);
    // The factor is the reciprocal of 6891.2, so 100000 Pa becomes about 14.51 psi. Dividing by
    // 6891.2 could differ in the last bit and fail this exact comparison.
    EXPECT_EQ(g_dModulusPsi, 100000 * 0.00014511260738332948);
}

// Edge excitation is half the center value in both units, whatever the inputs.
TEST_F(RecalculateValues, EdgeValuesAreHalfTheCenterValues) {
    // The areas run from 1e-300 to just under the limit of 1000000, so each must give a result in
    // both units.
    const char* const areas[] = {"1", "2", "0.37", "999999", "1e-300", "123.456"};
    for (const char* area : areas) {
        for (int unit : {0, 1}) {
            dlg.m_listAreaUnit.SetCurSel(unit);
            WriteQuietly(dlg.m_editArea, area);
            dlg.Recalculate();
            // NumbersIn drops the words and units, leaving the center value in lbf sec/in and N
            // sec/m, then the edge value in the same two units.
            const std::vector<double> values = NumbersIn(Text(dlg.m_editImpedance));
            // Has to stop the test here: a blank result gives an empty vector, and the indexing
            // below would read past its end.
            ASSERT_EQ(values.size(), 4u) << area;
            const double center = values[0], centerSi = values[1];
            const double edge = values[2], edgeSi = values[3];
            // The numbers come from text rounded to four digits, so half of one need not match the
            // other exactly. For 595.3 and 297.6 the gap is 0.05, well within the allowed 0.6.
            EXPECT_NEAR(edge, center / 2, center * 1e-3) << area;
            EXPECT_NEAR(edgeSi, centerSi / 2, centerSi * 1e-3) << area;
        }
    }
}

}  // namespace

namespace {

// In English a comma ends a number, as it always has: "2,5" is 2.
TEST_F(DialogFixture, AnEnglishValueBoxReadsACommaAsTheEnd) {
    // The comma result is saved before the box is overwritten with "2", since both inputs write to
    // the same result box.
    Type(dlg, IDC_AREA, "2,5");
    const std::string comma = Text(dlg.m_editImpedance);
    ReplaceText(dlg, IDC_AREA, "2");
    EXPECT_EQ(comma, Text(dlg.m_editImpedance));
    // Without this the test would also pass if both inputs gave a blank.
    EXPECT_NE(comma, " ");
}

}  // namespace
