#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "tests/case_name.h"
#include "tests/ui/numbers_in.h"
#include "tests/waves/waves_fixture.h"
#include "ui/help_dlg.h"

// The help's worked examples done again by hand from the inputs it prints, with the
// calculator's factors written out (1 psi = 6891.2 Pa, 1 lbm/in^3 = 27675 kg/m^3,
// g = 386 in/sec^2, 1 lbf = 1/0.2248 N, 1 inch = 0.0254 m): each cell of the help's
// "window shows" is the hand-worked number, and the window shows it for the same
// inputs.

namespace {

using Complex = std::complex<double>;
constexpr double kPi = std::numbers::pi;

// printf's %.Ng, the same in every locale.
std::string Digits(double value, int digits = 4) {
    std::array<char, 40> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                   std::chars_format::general, digits)
                         .ptr;
    return {text.data(), end};
}

std::string Cell(Complex value, const char* unit) {
    if (value.imag() == 0) {
        return Digits(value.real()) + " " + unit;
    }
    const char* sign = value.imag() < 0 ? " - j" : " + j";
    return Digits(value.real()) + sign + Digits(std::abs(value.imag())) + " " + unit;
}

// A cell as the window writes it: the US line, then the SI line.
std::string Lines(Complex us, const char* usUnit, Complex si, const char* siUnit) {
    return Cell(us, usUnit) + "\n" + Cell(si, siUnit);
}

// A member as the help prints it.
struct Member {
    const char* name;
    int material;
    int unit;                 // of every list, the calculator's and the window's
    double modulus, density;  // as the value boxes show them
    double poisson;           // the library's
    const char* diameter;     // in inch or cm
    const char* thickness;    // the plate's
    std::array<const char*, 3> printed;  // the inputs as the help states them
    const char* bendingLimit;            // where Timoshenko's beam departs 5 %, or ""
};

void PrintTo(const Member& m, std::ostream* os) {
    *os << m.name;
}

// Every cell of every wave worked by hand, by the name of the window's cell; the
// plate's free edge with the help's C_e.
std::vector<std::pair<std::string, std::string>> ByHand(const Member& m, double edgeC) {
    const bool si = m.unit != 0;
    const double ePsi = si ? m.modulus * (1 / 6891.2) : m.modulus;
    const double rhoLbm = si ? m.density * (1 / 27675.0) : m.density;
    const double ePa = si ? m.modulus : m.modulus * 6891.2;
    const double rhoKg = si ? m.density : m.density * 27675;
    const double inch = si ? 0.01 / 0.0254 : 1;
    const double d = NumberFrom(m.diameter) * inch, h = NumberFrom(m.thickness) * inch;
    const double rho = rhoLbm / 386, f = 1000, w = 2 * kPi * f, nu = m.poisson;
    const double area = kPi * d * d / 4, second = kPi * std::pow(d, 4) / 64;
    const double polar = 2 * second;
    const auto force = [](Complex z) {
        return Lines(z, "lbf sec/in", z / 0.2248 / 0.0254, "N sec/m");
    };
    const auto moment = [](Complex z) {
        return Lines(z, "lbf in sec", z / 0.2248 * 0.0254, "N m sec");
    };
    const auto speed = [](double c) { return Lines(c, "in/sec", c * 0.0254, "m/sec"); };
    const auto length = [](double l) { return Lines(l, "in", l * 0.0254, "m"); };
    const auto hertz = [](double hz) { return Digits(hz) + " Hz"; };
    // The calculator's chain: the speed in SI first.
    const double cM = std::sqrt(ePa / rhoKg), cIn = cM / 0.3048 * 12;
    const double zBar = rho * cIn * area * 2;
    const double love =
        cIn * std::sqrt(1 - 0.99 * 0.99) / (2 * kPi * nu * std::sqrt(polar / area));
    // Euler-Bernoulli.
    const double mass = rho * area, rigidity = ePsi * second;
    const double k = std::pow(w * w * mass / rigidity, 0.25), cB = w / k;
    // Saint-Venant, J_T = I_p.
    const double g = ePsi / (2 * (1 + nu));
    const double zTorsion = std::sqrt(g * polar * rho * polar);
    // Kirchhoff.
    const double stiffness = ePsi * h * h * h / (12 * (1 - nu * nu)), perArea = rho * h;
    const double kPlate = std::pow(w * w * perArea / stiffness, 0.25);
    const double root = std::sqrt(stiffness * perArea);
    return {
        {"longitudinal.speed", Lines(cIn, "in/sec", cM, "m/sec")},
        {"longitudinal.wavelength", Lines(cIn / f, "in", cM / f, "m")},
        {"longitudinal.centerForce", force(zBar)},
        {"longitudinal.edgeForce", force(zBar / 2)},
        {"longitudinal.holdsBelow", hertz(love)},
        {"bending.speed", speed(cB)},
        {"bending.wavelength", length(2 * kPi / k)},
        {"bending.centerForce", force(2.0 * Complex(1, 1) * mass * cB)},
        {"bending.edgeForce", force(Complex(1, 1) * mass * cB / 2.0)},
        {"bending.centerMoment", moment(2.0 * Complex(1, -1) * rigidity * k / w)},
        {"bending.edgeMoment", moment(Complex(1, -1) * rigidity * k / (2 * w))},
        {"torsion.speed", speed(std::sqrt(g / rho))},
        {"torsion.wavelength", length(std::sqrt(g / rho) / f)},
        {"torsion.centerMoment", moment(2 * zTorsion)},
        {"torsion.edgeMoment", moment(zTorsion)},
        {"plate.speed", speed(w / kPlate)},
        {"plate.wavelength", length(2 * kPi / kPlate)},
        {"plate.centerForce", force(8 * root)},
        {"plate.edgeForce", force(edgeC * root)},
        {"plate.holdsBelow",
         hertz(2 * kPi * std::sqrt(stiffness / perArea) / (36 * h * h))},
    };
}

// The help writes a cell's two lines as one: "US = SI".
std::string OneLine(std::string cell) {
    if (const std::size_t end = cell.find('\n'); end != std::string::npos) {
        cell.replace(end, 1, " = ");
    }
    return cell;
}

// What the help calls each cell in its "window shows" lines.
std::string Label(const std::string& key) {
    static const std::array<std::pair<const char*, const char*>, 7> kLabels{{
        {".speed", "speed "},
        {".wavelength", "wavelength "},
        {".centerForce", "force at the center "},
        {".edgeForce", "force at the free end "},
        {".centerMoment", "moment at the center "},
        {".edgeMoment", "moment at the free end "},
        {".holdsBelow", "holds below "},
    }};
    if (key == "plate.edgeForce") {
        return "force at the free edge ";
    }
    for (const auto& [suffix, label] : kLabels) {
        if (key.ends_with(suffix)) {
            return label;
        }
    }
    return "?";
}

class WavesHelpExamples : public WavesFixture,
                          public ::testing::WithParamInterface<Member> {
protected:
    std::string HelpText() {
        CHelpDlg help(&dlg);
        help.Create();
        const std::string text = Text(help.m_editText);
        help.DestroyWindow();
        return text;
    }
    // The member in the calculator and the waves window, as a user types it.
    void Enter(const Member& m) {
        ClickEntry(dlg, IDC_MATERIAL, m.material);
        for (const int list : {IDC_MODULUS_UNIT, IDC_DENSITY_UNIT, IDC_AREA_UNIT}) {
            ClickEntry(dlg, list, m.unit);
        }
        Choose("sectionKind", kRound);
        Choose("lengthUnit", m.unit);
        Retype("diameter", m.diameter);
        Retype("thickness", m.thickness);
        Retype("frequency", "1000");
    }
    // The member's part of a wave's section: from its name to the next blank line.
    static std::string Example(const std::string& help, const std::string& wave,
                               const char* name) {
        const std::size_t section = help.find("\r\n" + wave + "\r\n");
        const std::size_t from = help.find(std::string("\r\n") + name, section);
        const std::size_t to = help.find("holds below", from);
        const std::size_t end = help.find("\r\n\r\n", from);
        return from == std::string::npos
                   ? ""
                   : help.substr(from, std::min(to, end) - from + 40);
    }
};

TEST_P(WavesHelpExamples, GiveTheHandWorkedDigitsTheWindowShows) {
    const Member& m = GetParam();
    const std::string help = HelpText();
    for (const char* input : m.printed) {
        EXPECT_NE(help.find(input), std::string::npos) << input;
    }
    // C_e comes from the edge problem, as the help prints it for the member.
    const std::string plate = Example(help, "Plate wave", m.name);
    const std::size_t at = plate.find(") = ", plate.find("C_e("));
    ASSERT_NE(at, std::string::npos) << plate;
    const double edgeC =
        NumberFrom(plate.substr(at + 4, plate.find("\r\n", at) - at - 4));
    Enter(m);
    static const std::array<std::pair<const char*, const char*>, 4> kSections{{
        {"longitudinal", "Longitudinal wave"},
        {"bending", "Bending wave"},
        {"torsion", "Torsion wave"},
        {"plate", "Plate wave"},
    }};
    for (const auto& [key, expected] : ByHand(m, edgeC)) {
        std::string example;
        for (const auto& [row, heading] : kSections) {
            if (key.starts_with(row)) {
                example = Example(help, heading, m.name);
            }
        }
        EXPECT_EQ(Cell(key.c_str()).toStdString(), expected) << key;
        const std::string line = Label(key) + OneLine(expected);
        EXPECT_NE(example.find(line), std::string::npos) << line << "\n" << example;
    }
    if (*m.bendingLimit) {
        EXPECT_EQ(Cell("bending.holdsBelow"), m.bendingLimit);
    }
    EXPECT_NE(Example(help, "Bending wave", m.name)
                  .find("holds below " + Cell("bending.holdsBelow").toStdString()),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Members, WavesHelpExamples,
    ::testing::Values(
        Member{
            "Aluminum",
            0,
            0,
            1e7,
            0.1,
            0.33,
            "1",
            "0.25",
            {"Aluminum in psi, lbm/in^3 and inch: d = 1 inch, a plate of h = 0.25 inch,",
             "f = 1000 Hz; E = 1e+07 psi, \u03c1 = 0.1 lbm/in^3, \u03bd = 0.33,",
             "Aluminum:"},
            "3135 Hz"},
        Member{
            "Steel",
            5,
            1,
            2.067e11,
            7887,
            0.29,
            "2",
            "0.5",
            {"Steel in Pa, kg/m^3 and cm: d = 2 cm, a plate of h = 0.5 cm, f = 1000 Hz;",
             "E = 2.067e+11 Pa, \u03c1 = 7887 kg/m^3, \u03bd = 0.29; in the US chain",
             "Steel:"},
            ""}),
    CaseName());

}  // namespace
