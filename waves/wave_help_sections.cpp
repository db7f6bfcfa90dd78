/*
 * Builds the waves help's section for each kind of wave: a translated description, then the same
 * worked example for the US member and for the SI member. An example recomputes the intermediate
 * steps with the calc functions, runs the matching WaveRows method on the same inputs and ends
 * with cells from that row, so steps and cells share one set of inputs. The texts hold numbered
 * places, and the arguments of each arg() call must follow that numbering. Optional inputs are
 * read directly, so a worked member must carry all those its examples use.
 */
#include <cmath>
#include <numbers>

#include "calc/bar_limits.h"
#include "calc/bending.h"
#include "calc/number_text.h"
#include "calc/plate.h"
#include "calc/text/printf_format.h"
#include "calc/torsion.h"
#include "calc/units.h"
#include "waves/waves_help.h"

namespace {

// The lines end in \r\n, as in the calculator's other help texts.
constexpr const char* kLongitudinal = QT_TRANSLATE_NOOP(
    "WavesHelpText",
    "\r\n"
    "Longitudinal wave\r\n"
    "The calculator's thin bar on the window's section: c = √(E/ρ); a force at the\r\n"
    "center of an infinite bar meets Zc = 2ρcA, at the end of a semi-infinite one\r\n"
    "Ze = ρcA, both real and the same at every frequency; no moment. The bar is\r\n"
    "thin: its sections stay plane, and the lateral motion of Poisson's contraction\r\n"
    "carries no inertia. Love's rod gives that inertia its due,\r\n"
    "c² = c0² - (ν r_p ω)², with r_p = √(I_p / A) the polar radius of gyration\r\n"
    "(a bare area taken as a round bar's, √(A / (2π))): the window's limit is where\r\n"
    "it lowers c by %1 %, f = c0 √(1 - (1 - %2)²) / (2π ν r_p). Above it the\r\n"
    "wavelength is no longer long against the section.\r\n");

// Places 1 to 16 are the steps, 17 to 21 the window's cells. QT_TRANSLATE_NOOP only marks the text
// for translation; tr() looks it up later with the English text as key, so rewording it here, as
// in the other texts, loses the translation until that is updated too.
constexpr const char* kLongitudinalExample =
    QT_TRANSLATE_NOOP("WavesHelpText",
                      "%1, by the calculator's steps:\r\n"
                      "  c = √(%2 Pa / %3 kg/m^3) = %4 m/sec = %5 ft/sec\r\n"
                      "    = %6 in/sec, wavelength c / f = %7 in\r\n"
                      "  A = %8 inch^2,\r\n"
                      "    Zc = ((%9 / %10) × %6) × %8 × 2\r\n"
                      "    = %11 lbf sec/in = %12 N sec/m, Ze = Zc / 2\r\n"
                      "  r_p = √(I_p / A) = %13 inch,\r\n"
                      "    f = %6 × √(1 - %14²) / (2π × %15 × %13)\r\n"
                      "      = %16 Hz\r\n"
                      "  The window shows:\r\n"
                      "    speed %17, wavelength %18\r\n"
                      "    force at the center %19\r\n"
                      "    force at the free end %20\r\n"
                      "    holds below %21\r\n");

// This text has no numbered places, so its 5 % is fixed wording and has to be changed by hand if
// the limit's calculation changes. By its formulas the infinite beam's impedances are four times
// the free end's, 2 against 1/2, for force and moment alike.
constexpr const char* kBending = QT_TRANSLATE_NOOP(
    "WavesHelpText",
    "\r\n"
    "Bending wave\r\n"
    "Euler–Bernoulli's beam: m' = ρA, B = EI, a wave e^(j(ωt - kx)) with\r\n"
    "k = (ω² m' / B)^(1/4), whose phase speed c_B = ω / k grows as √f, wavelength\r\n"
    "2π / k. A force or a moment also raises a near field, e^(-kx), which is why\r\n"
    "the impedances are complex without loss:\r\n"
    "  force, infinite beam: 2 (1 + j) m' c_B;  free end: (1 + j) m' c_B / 2\r\n"
    "  moment, infinite beam: 2 (1 - j) B k / ω;  free end: (1 - j) B k / (2ω)\r\n"
    "The sections stay plane and normal to the axis, and their turning carries no\r\n"
    "inertia: true while the wavelength is long against the height. Timoshenko's\r\n"
    "beam adds the shear (with Cowper's shear coefficient κ, for a round bar\r\n"
    "6 (1 + ν) / (7 + 6ν)) and the rotary inertia; the window's limit is the\r\n"
    "frequency where the infinite beam's force impedance is 5 % (of the complex\r\n"
    "value) from Timoshenko's. It needs the section's height, κ and the shear\r\n"
    "modulus.\r\n");

// The products m' c_B and B k / ω are given without their complex factors, which stand in the
// description. If m' c_B were 10 lbf sec/in, the force cells would read 20 + j20 at the center and
// 5 + j5 at the free end.
constexpr const char* kBendingExample =
    QT_TRANSLATE_NOOP("WavesHelpText",
                      "%1: A = %2 inch^2, I = %3 inch^4\r\n"
                      "  m' = (%4 / %5) × %2 = %6 lbf sec^2/in^2\r\n"
                      "  B = %7 × %3 = %8 lbf in^2\r\n"
                      "  ω = 2π × %9 = %10 rad/sec\r\n"
                      "  k = (ω² m' / B)^(1/4) = %11 1/in\r\n"
                      "  c_B = ω / k = %12 in/sec, wavelength 2π / k = %13 in\r\n"
                      "  m' c_B = %14 lbf sec/in, B k / ω = %15 lbf in sec\r\n"
                      "  κ = %16\r\n"
                      "  The window shows:\r\n"
                      "    speed %17, wavelength %18\r\n"
                      "    force at the center %19\r\n"
                      "    force at the free end %20\r\n"
                      "    moment at the center %21\r\n"
                      "    moment at the free end %22\r\n"
                      "    holds below %23\r\n");

constexpr const char* kTorsion = QT_TRANSLATE_NOOP(
    "WavesHelpText",
    "\r\n"
    "Torsion wave\r\n"
    "Saint-Venant's shaft: each section turns as a whole and warps freely, so the\r\n"
    "wave's speed c_T = √(G J_T / (ρ I_p)) is the same at every frequency. A moment\r\n"
    "at the end of a semi-infinite shaft meets Z_M = √(G J_T ρ I_p), at the center\r\n"
    "of an infinite one twice that; the wave takes no force. J_T (the stiffness)\r\n"
    "equals I_p (the inertia) for a round bar and a tube alone. For these the model\r\n"
    "is exact (their first torsion wave does not disperse), and the window gives no\r\n"
    "limit; for another section it holds while the wavelength is long against the\r\n"
    "section, where the warping's own inertia is small.\r\n");

// One number stands for both J_T and I_p, so this text fits a round bar or a tube alone. It lists
// neither forces nor a limit, because the torsion row marks those cells as not applicable.
constexpr const char* kTorsionExample =
    QT_TRANSLATE_NOOP("WavesHelpText",
                      "%1: J_T = I_p = %2 inch^4,\r\n"
                      "  ρ = %3 / %4 = %5 lbf sec^2/in^4\r\n"
                      "  c_T = √(%6 × J_T / (ρ I_p)) = %7 in/sec\r\n"
                      "  wavelength c_T / f = %8 in\r\n"
                      "  Z_M = √(%6 × J_T × ρ × I_p) = %9 lbf in sec\r\n"
                      "    at the end, twice that at the center\r\n"
                      "  The window shows:\r\n"
                      "    speed %10, wavelength %11\r\n"
                      "    moment at the center %12\r\n"
                      "    moment at the free end %13\r\n");

// The limit follows from setting 2π / k equal to %3 h: then ω = k² √(B'' / m''), and dividing by
// 2π gives the f in the last line. As √(B'' / m'') grows with h, a plate twice as thick has half
// the limit.
constexpr const char* kPlate = QT_TRANSLATE_NOOP(
    "WavesHelpText",
    "\r\n"
    "Plate wave\r\n"
    "A thin (Kirchhoff) plate of thickness h, bending: B'' = E h³ / (12 (1 - ν²)),\r\n"
    "m'' = ρh, k = (ω² m'' / B'')^(1/4), speed ω / k, wavelength 2π / k. A force\r\n"
    "at the center of an infinite plate meets 8 √(B'' m''), at the free edge of a\r\n"
    "semi-infinite plate C_e √(B'' m''), with C_e worked out from the free edge's\r\n"
    "conditions (%1 at ν = 0.3, √6 = %2 at ν = 0): both real and the same\r\n"
    "at every frequency; no moment. Its normals stay straight and normal to the\r\n"
    "mid-plane, and their turning carries no inertia: it holds while the bending\r\n"
    "wavelength is at least %3 h, where shear and rotary inertia (Mindlin's plate)\r\n"
    "are small, below f = 2π √(B'' / m'') / (%3 h)².\r\n");

// Place 20 stands in the middle of the text though its argument comes last: arg() goes by the
// number, not by the position, so a translation may also reorder the places.
constexpr const char* kPlateExample =
    QT_TRANSLATE_NOOP("WavesHelpText",
                      "%1: h = %2 inch,\r\n"
                      "  B'' = %3 × %2³ / (12 (1 - %4²)) = %5 lbf in\r\n"
                      "  m'' = (%6 / %7) × %2 = %8 lbf sec^2/in^3\r\n"
                      "  k = %9 1/in, speed ω / k = %10 in/sec\r\n"
                      "  wavelength 2π / k = %11 in\r\n"
                      "  √(B'' m'') = %12 lbf sec/in, C_e(%4) = %13\r\n"
                      "  f = 2π √(B'' / m'') / (%20 h)² = %14 Hz\r\n"
                      "  The window shows:\r\n"
                      "    speed %15, wavelength %16\r\n"
                      "    force at the center %17\r\n"
                      "    force at the free edge %18\r\n"
                      "    holds below %19\r\n");

// Used for constants, Poisson's ratio and the frequency; the other step values go through
// StepText.
QString Number(double value) {
    return QString::fromStdString(ShortestText(value));
}

// The free edge's constant to the digits the help names.
QString EdgeConstant(double poisson) {
    // Five significant digits: √6 = 2.44949 is written 2.4495.
    return QString::fromStdString(Sprintf("%.5g", FreeEdgeConstant(poisson)));
}

// 1000 Hz gives about 6283.19 rad/sec.
double AngularFrequency(double frequency) {
    return 2 * std::numbers::pi * frequency;
}

}  // namespace

// The tolerance goes in twice, as a percentage for the sentence and as a fraction for the formula:
// 0.01 would read "1 %" and "0.01". Both come from the constant the limit is named for, so text
// and formula cannot disagree.
QString WavesHelpText::longitudinal(const WorkedMember& us, const WorkedMember& si) {
    return tr(kLongitudinal)
               .arg(Number(kThinBarSpeedTolerance * 100),
                    Number(kThinBarSpeedTolerance)) +
           longitudinalExample(us) + longitudinalExample(si);
}

// The limit's step comes from putting c = (1 - t) c0 into Love's equation, with t the tolerance:
// (ν r_p ω)² = c0² (1 - (1 - t)²). The text prints 1 - t as one number, so t = 0.01 would show as
// √(1 - 0.99²), about 0.141. The member needs a frequency, a section, a polar radius and Poisson's
// ratio.
QString WavesHelpText::longitudinalExample(const WorkedMember& member) {
    const WaveInputs& in = member.inputs;
    const RecalcResult& bar = in.bar;
    const WaveRow row = WaveRows::longitudinal(in);
    // All values go into a single arg() call, which replaces them in one pass. In a chain of
    // calls, a % followed by a digit in an inserted name or cell could be taken for a place.
    return tr(kLongitudinalExample)
        .arg(member.name, StepText(bar.read.modulusPa), StepText(bar.read.densityKgM3),
             StepText(bar.speedMSec), StepText(bar.speedFtSec), StepText(bar.speedInSec),
             StepText(bar.speedInSec / *in.frequency), StepText(in.inches->area),
             StepText(bar.read.densityLbmIn3), Number(kGravityInPerSec2),
             StepText(bar.center), StepText(bar.centerSi),
             StepText(*in.polarRadiusInches), Number(1 - kThinBarSpeedTolerance),
             Number(*in.poisson),
             StepText(
                 *ThinBarValidBelow(bar.speedInSec, *in.poisson, *in.polarRadiusInches)),
             ShownCell(row, Speed), ShownCell(row, Wavelength),
             ShownCell(row, CenterForce), ShownCell(row, EdgeForce),
             ShownCell(row, HoldsBelow));
}

QString WavesHelpText::bending(const WorkedMember& us, const WorkedMember& si) {
    return tr(kBending) + bendingExample(us) + bendingExample(si);
}

// Needs a frequency, a section with its shear coefficient, and Poisson's ratio. For the limit cell
// to hold a number, the shear modulus and the section's height must be there too.
QString WavesHelpText::bendingExample(const WorkedMember& member) {
    const WaveInputs& in = member.inputs;
    const Section& section = *in.inches;
    const double f = *in.frequency, w = AngularFrequency(f);
    // The same arguments as in WaveRows::bending, so that the steps lead to the cells quoted below
    // them.
    const BendingBeam beam =
        *BendingBeamOf(in.bar.read.modulusPsi, in.bar.read.densityLbmIn3, section, 0);
    // Without loss the wavenumber of the travelling wave is real, so nothing is dropped here. The
    // wavelength printed as 2π / k equals speed / f, since speed is ω / k.
    const double k = BendingWavenumber(beam, f).real(), speed = w / k;
    const WaveRow row = WaveRows::bending(in);
    return tr(kBendingExample)
        .arg(member.name, StepText(section.area), StepText(section.secondMoment),
             StepText(in.bar.read.densityLbmIn3), Number(kGravityInPerSec2),
             StepText(beam.massPerLength), StepText(in.bar.read.modulusPsi),
             StepText(beam.rigidity), Number(f), StepText(w), StepText(k),
             StepText(speed), StepText(2 * std::numbers::pi / k),
             StepText(beam.massPerLength * speed), StepText(beam.rigidity * k / w),
             StepText(section.shear->At(*in.poisson)), ShownCell(row, Speed),
             ShownCell(row, Wavelength), ShownCell(row, CenterForce),
             ShownCell(row, EdgeForce), ShownCell(row, CenterMoment),
             ShownCell(row, EdgeMoment), ShownCell(row, HoldsBelow));
}

QString WavesHelpText::torsion(const WorkedMember& us, const WorkedMember& si) {
    return tr(kTorsion) + torsionExample(us) + torsionExample(si);
}

// Needs a section with torsion constant and polar moment, a shear modulus and a frequency. The
// polar moment alone is printed, for both J_T and I_p, while the speed and impedance use each
// separately; a section where the two differ would show steps that do not add up.
QString WavesHelpText::torsionExample(const WorkedMember& member) {
    const WaveInputs& in = member.inputs;
    const Section& section = *in.inches;
    const Shaft shaft{{*section.torsionConstant, *section.polarMoment},
                      *in.shearModulusPsi,
                      in.bar.read.densityLbmIn3};
    const double speed = TorsionSpeed(shaft);
    const WaveRow row = WaveRows::torsion(in);
    // The density is printed as given and again as mass in lbf sec² units, the form the formulas
    // for c_T and Z_M take. The impedance step is the one at the end; the center's cell is twice
    // that.
    return tr(kTorsionExample)
        .arg(member.name, StepText(*section.polarMoment),
             StepText(in.bar.read.densityLbmIn3), Number(kGravityInPerSec2),
             StepText(in.bar.read.densityLbmIn3 * kLbfSec2PerLbmIn),
             StepText(*in.shearModulusPsi), StepText(speed),
             StepText(speed / *in.frequency),
             StepText(SemiInfiniteShaftImpedance(shaft).real()), ShownCell(row, Speed),
             ShownCell(row, Wavelength), ShownCell(row, CenterMoment),
             ShownCell(row, EdgeMoment));
}

QString WavesHelpText::plate(const WorkedMember& us, const WorkedMember& si) {
    // The edge constant is computed for the two ratios the sentence names, 0.3 and 0, which are
    // written out in the text: a change to either must be made in both places.
    return tr(kPlate).arg(EdgeConstant(0.3), EdgeConstant(0),
                          Number(kThinPlateWavelengths)) +
           plateExample(us) + plateExample(si);
}

// Takes the plate thickness instead of the section, and needs Poisson's ratio and a frequency as
// well.
QString WavesHelpText::plateExample(const WorkedMember& member) {
    const WaveInputs& in = member.inputs;
    // The members are filled by position, in the same order as in WaveRows::plate: modulus,
    // density, Poisson's ratio, thickness.
    const Plate plate{in.bar.read.modulusPsi, in.bar.read.densityLbmIn3, *in.poisson,
                      *in.thicknessInches};
    const PlateWave wave = PlateBendingWave(plate, *in.frequency);
    // Kept apart because the steps use them both ways: √(B'' m'') for the impedances and, inside
    // ThinPlateValidBelow, the limit's √(B'' / m''). If the product's root were 5 lbf sec/in, the
    // center's cell would show 8 × 5 = 40.
    const double stiffness = PlateBendingStiffness(plate), mass = PlateMassPerArea(plate);
    const WaveRow row = WaveRows::plate(in);
    return tr(kPlateExample)
        .arg(member.name, StepText(plate.thickness), StepText(plate.modulus),
             Number(plate.poissonRatio), StepText(stiffness), StepText(plate.density),
             Number(kGravityInPerSec2), StepText(mass), StepText(wave.wavenumber),
             StepText(wave.speed), StepText(wave.wavelength),
             StepText(std::sqrt(stiffness * mass)),
             StepText(FreeEdgeConstant(plate.poissonRatio)),
             StepText(ThinPlateValidBelow(plate)), ShownCell(row, Speed),
             ShownCell(row, Wavelength), ShownCell(row, CenterForce),
             ShownCell(row, EdgeForce), ShownCell(row, HoldsBelow),
             Number(kThinPlateWavelengths));
}
