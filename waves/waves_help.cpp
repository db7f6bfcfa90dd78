/*
 * Writes the help's section on the waves window, with its numbers computed on the spot rather than
 * typed into the text. text() works one US and one SI member through Worked(), which fills a
 * WaveInputs from the library material, and hands both to each wave's part. The translated
 * templates hold numbered places that intro(), members() and finiteMember() fill, so a template
 * and its arg() call must change together.
 */
#include "waves/waves_help.h"

#include <cmath>
#include <numbers>

#include "calc/bar_limits.h"
#include "calc/bending.h"
#include "calc/materials.h"
#include "calc/number_text.h"
#include "calc/properties.h"
#include "calc/result_texts.h"
#include "calc/text/printf_format.h"
#include "calc/units.h"
#include "waves/waves_link.h"

namespace {

// The window's own frequency, diameter and plate at its start, for the US member.
constexpr HelpMember kUsMember{MaterialId::Aluminum, false, 1, 0.25, 1000};
// Its diameter and thickness, 2 and 0.5, are in cm because `si` is true; Worked() brings them to
// about 0.787 and 0.197 inch.
constexpr HelpMember kSiMember{MaterialId::Steel, true, 2, 0.5, 1000};
// A small loss, for the finite member's rule of thumb.
constexpr double kSmallLoss = 0.01;

// The lines end in \r\n, as in the calculator's other help texts.
constexpr const char* kIntro = QT_TRANSLATE_NOOP(
    "WavesHelpText",
    "\r\n"
    "Waves\r\n"
    "Ctrl+B, or Waves in the window menu, opens a window beside the calculator with\r\n"
    "every wave of the calculator's material side by side, at a frequency of its\r\n"
    "own: speed, wavelength, the force and moment impedances at the center of an\r\n"
    "infinite member and at a free end, in both unit systems, and the frequency\r\n"
    "below which each model holds. It follows the calculator on every keystroke.\r\n"
    "The section is the calculator's area (the longitudinal wave alone needs no\r\n"
    "more), or a round bar, a tube, a rectangle (width b along the neutral axis,\r\n"
    "height h in the plane of bending) or typed values, in inch or cm; the window\r\n"
    "shows the area A, the second moment I, the torsion constant J_T and the polar\r\n"
    "moment I_p it gives. A section of its own whose area differs from the\r\n"
    "calculator's is said so, with a button that types the area there.\r\n"
    "Poisson's ratio and the shear modulus are the library's (G = E / (2 (1 + ν))\r\n"
    "for the metals), typed for Other; G10 and Graphite Epoxy are laminates, whose\r\n"
    "shear modulus must be typed. A row that lacks an input says which.\r\n"
    "Every wave is computed without loss in the calculator's US chain: E in psi, a\r\n"
    "mass density ρ [lbm/in^3] / %1 in lbf sec^2/in^4, lengths in inches. The SI\r\n"
    "lines come from it by the calculator's factors: speeds and lengths × %2 to\r\n"
    "m/sec and m, force impedances × 1/%3 × 1/%2 to N sec/m, moment\r\n"
    "impedances × 1/%3 × %2 to N m sec.\r\n");

// Places %1 to %8 belong to the US member, %9 to %20 to the SI one with its conversions, %21 to
// %24 to its lengths in inches. Some stand more than once, such as %13, the modulus in Pa.
constexpr const char* kMembers = QT_TRANSLATE_NOOP(
    "WavesHelpText",
    "Each wave below is worked for two round bars (A = π d²/4, I = π d⁴/64,\r\n"
    "J_T = I_p = π d⁴/32) and two plates, as the window computes them:\r\n"
    "  %1 in psi, lbm/in^3 and inch: d = %2 inch, a plate of h = %3 inch,\r\n"
    "    f = %4 Hz; E = %5 psi, ρ = %6 lbm/in^3, ν = %7,\r\n"
    "    G = E / (2 (1 + ν)) = %8 psi\r\n"
    "  %9 in Pa, kg/m^3 and cm: d = %10 cm, a plate of h = %11 cm, f = %12 Hz;\r\n"
    "    E = %13 Pa, ρ = %14 kg/m^3, ν = %15; in the US chain\r\n"
    "    E = %13 × %16 = %17 psi,\r\n"
    "    ρ = %14 × %18 = %19 lbm/in^3,\r\n"
    "    G = E / (2 (1 + ν)) = %20 psi,\r\n"
    "    d = %10 × %21 / %22 = %23 inch,\r\n"
    "    h = %11 × %21 / %22 = %24 inch\r\n");

// %1 is a percentage, %2 and %3 are values of η k L, %4 and %5 are ratios of the center's
// frequency to the edge's.
constexpr const char* kFiniteMember = QT_TRANSLATE_NOOP(
    "WavesHelpText",
    "\r\n"
    "A finite member\r\n"
    "A member of length L with a loss factor η shows these numbers only where the\r\n"
    "wave that comes back from its far ends has died away on the way. Its |Z|\r\n"
    "stays within %1 % of the infinite member's number, whatever its ends, above\r\n"
    "the frequency where η k L reaches about %2 for the bar and the shaft\r\n"
    "(k = ω / c) and about %3 for a beam (k its bending wavenumber), for a small η\r\n"
    "and a force or a moment at an end; at the center each half is L / 2, so that\r\n"
    "frequency is %4 times higher for the bar and the shaft and %5 times for the\r\n"
    "beam. Without loss no frequency is safe.\r\n");

QString Number(double value) {
    return QString::fromStdString(ShortestText(value));
}

// A value as the calculator's value boxes show it.
QString Boxed(double value) {
    return QString::fromStdString(MaterialValueText(value)).trimmed();
}

// η k L at the safe frequency of a bar's end and of a beam's free end.
double BarSafeLossLength() {
    // For a speed and a length of 1, k L is 2 π f, so the loss times 2 π f is η k L itself: an
    // edge frequency of 50 Hz would give 0.01 × 2 π × 50 = 3.14. Another speed or length here
    // would have to enter the product below.
    const double edge = *FiniteSafeAbove(1, 1, kSmallLoss).edge;
    return kSmallLoss * 2 * std::numbers::pi * edge;
}

double BeamSafeLossLength() {
    const BendingBeam beam{1, 1, kSmallLoss};
    const double f = *SafeAboveHz(beam, 1, BeamDrive::Edge);
    // The length is 1, so η k stands for η k L. With a loss the wavenumber is complex, and k is
    // its real part.
    return kSmallLoss * BendingWavenumber(beam, f).real();
}

// Three significant digits: 3.14159 becomes 3.14.
QString Rounded(double value) {
    return QString::fromStdString(Sprintf("%.3g", value));
}

}  // namespace

QString StepText(double value) {
    return QString::fromStdString(Sprintf("%.10g", value));
}

QString ShownCell(const WaveRow& row, WaveColumn column) {
    return QString(row.cells[column]).replace(QLatin1Char('\n'), QStringLiteral(" = "));
}

WorkedMember Worked(const HelpMember& member) {
    const UnitSystem unit = member.si ? UnitSystem::Si : UnitSystem::UsCustomary;
    // The member's material must be one from the library, since both lookups here are
    // dereferenced.
    const auto shown = *ShownLibraryValues(member.material, unit, unit);
    const Material& material = *LibraryMaterial(member.material);
    WorkedMember worked;
    worked.member = member;
    worked.name = QCoreApplication::translate("Materials", material.name);
    // Centimetres go to meters and then to inches, a factor of about 0.3937.
    worked.inchesPerUnit = member.si ? kMPerCm * IN_PER_M : 1.0;
    worked.diameterInches = member.diameter * worked.inchesPerUnit;
    worked.thicknessInches = member.thickness * worked.inchesPerUnit;
    WaveInputs& in = worked.inputs;
    // The area goes in with the member's own unit, as it would be typed into the calculator: π
    // cm^2 for a 2 cm bar. The section in inches is worked anew from the converted diameter.
    in.bar =
        ComputeResults({shown.modulus, shown.density, RoundSection(member.diameter)->area,
                        member.material, unit, unit, unit});
    in.inches = RoundSection(worked.diameterInches);
    in.poisson = material.poisson;
    // Takes E in psi from the results just computed, so in.bar has to be filled first.
    in.shearModulusPsi = IsotropicShearModulus(in.bar.read.modulusPsi, material.poisson);
    in.frequency = member.frequency;
    // sqrt(I_p / A) is d / √8 for a round bar: 0.354 inch for d = 1.
    in.polarRadiusInches = std::sqrt(*in.inches->polarMoment / in.inches->area);
    in.thicknessInches = worked.thicknessInches;
    return worked;
}

QString WavesHelpText::intro() {
    return tr(kIntro).arg(Number(kGravityInPerSec2), Number(kMPerIn), Number(kLbfPerN));
}

QString WavesHelpText::members(const WorkedMember& us, const WorkedMember& si) {
    const RecalcResult &a = us.inputs.bar, &b = si.inputs.bar;
    // The order of the arguments is the numbering of the places: the first fills %1, the last %24.
    // One call with all of them replaces them in a single pass, so a % inside a value is not taken
    // for a place.
    return tr(kMembers).arg(
        us.name, Number(us.member.diameter), Number(us.member.thickness),
        Number(us.member.frequency), Boxed(a.read.modulusPsi),
        Boxed(a.read.densityLbmIn3), Number(*us.inputs.poisson),
        StepText(*us.inputs.shearModulusPsi), si.name, Number(si.member.diameter),
        Number(si.member.thickness), Number(si.member.frequency), Boxed(b.read.modulusPa),
        Boxed(b.read.densityKgM3), Number(*si.inputs.poisson), StepText(kPsiPerPa),
        StepText(b.read.modulusPsi), StepText(kLbmIn3PerKgM3),
        StepText(b.read.densityLbmIn3), StepText(*si.inputs.shearModulusPsi),
        Number(kMPerCm), Number(kMPerIn), StepText(si.diameterInches),
        StepText(si.thicknessInches));
}

QString WavesHelpText::finiteMember() {
    const double bar = BarSafeLossLength(), beam = BeamSafeLossLength();
    const SafeAbove barSafe = FiniteSafeAbove(1, 1, kSmallLoss);
    const BendingBeam unit{1, 1, kSmallLoss};
    // Worked apart from the bar's ratio, since a thin beam's wavenumber grows with the square root
    // of the frequency and not in proportion to it.
    const double beamRatio =
        *SafeAboveHz(unit, 1, BeamDrive::Center) / *SafeAboveHz(unit, 1, BeamDrive::Edge);
    // The tolerance is a fraction, shown in percent: 0.05 would print as 5.
    return tr(kFiniteMember)
        .arg(Rounded(kSafeTolerance * 100), Rounded(bar), Rounded(beam),
             Rounded(*barSafe.center / *barSafe.edge), Rounded(beamRatio));
}

QString WavesHelpText::text() {
    // Both members are worked once and shared by the parts, so that the examples rest on the same
    // inputs.
    const WorkedMember us = Worked(kUsMember), si = Worked(kSiMember);
    return intro() + members(us, si) + longitudinal(us, si) + bending(us, si) +
           torsion(us, si) + plate(us, si) + finiteMember();
}

std::string WavesHelp() {
    // toStdString() gives UTF-8, which keeps the Greek letters of the text.
    return WavesHelpText::text().toStdString();
}
