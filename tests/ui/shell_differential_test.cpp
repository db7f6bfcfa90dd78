/*
 * Compares the window with the command line calculator over a grid of setups. Each setup is
 * entered in the dialog with clicks and keys, and the same values go as arguments through the
 * option parser, ReadBar, ComputeBar and the text row writer, all inside the test process. The two
 * texts must then be equal once the line ends are made alike.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calc/list_selections.h"
#include "calc/materials.h"
#include "calc/units.h"
#include "cli/options.h"
#include "cli/output.h"
#include "res/resource.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"

namespace {

// Also the upper bound of the loop over listed materials, which takes the rows before this one.
constexpr int kOther = ListSelectionOf(MaterialId::Other);

// One way of setting up the calculator, in the window and on quenlix-calc's
// command line alike: the list rows clicked, the texts typed.
struct BarSetup {
    int material;
    int modulusUnit, densityUnit, areaUnit;
    // Left empty for a listed material, where neither side is given them.
    std::string modulus, density;  // typed, with Other
    std::string area;
};

// The tests are numbered, not named, so this line is what tells which setup failed.
void PrintTo(const BarSetup& s, std::ostream* os) {
    *os << MaterialName(*MaterialOfList(s.material)) << " "
        << kModulusUnits[s.modulusUnit] << " " << kDensityUnits[s.densityUnit] << " "
        << kAreaUnits[s.areaUnit] << " E=" << s.modulus << " rho=" << s.density
        << " A=" << s.area;
}

// Typed values at and around the validity windows and the area limit.
const std::vector<std::vector<std::string>> kTyped{
    // modulus, density, area
    {"1e7", "0.1", "1"},
    {"1e-10", "0.1", "1"},
    {"1.0000001e-10", "0.1", "1"},
    {"9.99e19", "0.1", "999999"},
    {"1e20", "0.1", "1"},
    {"6.8912e-07", "2.7675e-06", "1"},
    {"6.8913e-07", "2.7676e-06", "1"},
    {"3e7", "0.285", "1000000"},
    {"3e7", "0.285", "0.0001"},
    {"3e7", "0.285", "-2"},
    {"2.06736e11", "7887.375", "2.5"},
    {"0", "0.1", "1"},
};

std::vector<BarSetup> AllSetups() {
    std::vector<BarSetup> setups;
    // The three low bits choose the units: 5 is binary 101, so modulus and area use row 1 and
    // density row 0.
    for (int units = 0; units < 8; ++units) {
        const int m = units & 1, d = (units >> 1) & 1, a = (units >> 2) & 1;
        for (int material = 0; material < kOther; ++material) {
            setups.push_back({material, m, d, a, "", "", "2.5"});
        }
        // Each typed row runs under all unit choices, as the same digits can fall inside a limit
        // in one unit and outside it in another: 6.8912e-07 matters as pascals, where it equals
        // 1e-10 psi.
        for (const auto& typed : kTyped) {
            setups.push_back({kOther, m, d, a, typed[0], typed[1], typed[2]});
        }
    }
    return setups;
}

// What quenlix-calc prints for the setup.
std::string ShellText(const BarSetup& s) {
    std::vector<std::string> args{
        "--material",     MaterialName(*MaterialOfList(s.material)),
        "--modulus-unit", kModulusUnits[s.modulusUnit],
        "--density-unit", kDensityUnits[s.densityUnit],
        "--area-unit",    kAreaUnits[s.areaUnit],
        "--area",         s.area};
    if (s.material == kOther) {
        args.insert(args.end(), {"--modulus", s.modulus, "--density", s.density});
    }
    // The views point into the strings of args, so they are made after the last insert, which may
    // move those strings.
    const std::vector<std::string_view> views(args.begin(), args.end());
    // If parsing or reading yields anything but the expected alternative, std::get throws and the
    // test fails.
    const auto options = std::get<Options>(ParseOptions(views));
    const Bar bar = std::get<Bar>(ReadBar(options.inputs));
    std::FILE* file = std::tmpfile();
    OutputSink sink(file);
    const auto writer = MakeRowWriter(Format::Text, sink, true);
    writer->row({}, ComputeBar(bar));
    sink.finish();
    // C requires a repositioning or a flush between writing a stream and reading it, and the
    // reading has to begin at the first byte.
    std::rewind(file);
    std::string text;
    // c is an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(file)) != EOF;) {
        text += static_cast<char>(c);
    }
    std::fclose(file);
    return text;
}

std::string WithNewlines(std::string text) {
    // Removes only the \r of a \r\n pair. A \r standing elsewhere stays and would show up as a
    // difference.
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) {
        text.erase(at, 1);
    }
    return text;
}

class ShellAndWindow : public DialogFixture,
                       public ::testing::WithParamInterface<BarSetup> {};

// The setup made with clicks and keys on the real dialog shows, character for
// character, what quenlix-calc prints for it.
TEST_P(ShellAndWindow, ShowTheSameTexts) {
    const BarSetup& s = GetParam();
    ClickEntry(dlg, IDC_MATERIAL, s.material);
    ClickEntry(dlg, IDC_MODULUS_UNIT, s.modulusUnit);
    ClickEntry(dlg, IDC_DENSITY_UNIT, s.densityUnit);
    ClickEntry(dlg, IDC_AREA_UNIT, s.areaUnit);
    // The same condition as in ShellText, so both sides receive the same inputs.
    if (s.material == kOther) {
        Type(dlg, IDC_MODULUS, s.modulus.c_str());
        Type(dlg, IDC_DENSITY, s.density.c_str());
    }
    Type(dlg, IDC_AREA, s.area.c_str());
    // The printed row is the speed text and the impedance text, each followed by one newline.
    EXPECT_EQ(ShellText(s), WithNewlines(Text(dlg.m_editSpeed)) + "\n" +
                                WithNewlines(Text(dlg.m_editImpedance)) + "\n");
}

INSTANTIATE_TEST_SUITE_P(EverySetup, ShellAndWindow, ::testing::ValuesIn(AllSetups()));

}  // namespace
