/*
 * Holds the help window's prose and the printf formats that calculated values are put into. Each
 * conversion is %s, so numbers must be turned into text first, and position alone decides which
 * value lands where; a translation has to keep that order. Limits, exact factors and sample
 * results written out in the prose are plain text and do not follow a change in calc, so they need
 * editing with it. Parts that lead into another end with a colon and a line break, so they can be
 * joined as they are.
 */
#include "res/help_text.h"

#include "platform/translation.h"

// The texts are UTF-8 as written: lupdate would misread a \u escape before a letter.
const std::string_view kHelpText = QT_TRANSLATE_NOOP(
    "Strings",
    "For a bar vibrating along its axis, Quenlix shows\r\n"
    "  the speed of a longitudinal wave, c = √(E/ρ), in in/sec, ft/sec and "
    "m/sec;\r\n"
    "  the driving point impedance for a force at the center, Z = 2ρcA,\r\n"
    "  and at the edge (end), Z = ρcA, in lbf sec/in and N sec/m.\r\n"
    "E is the elastic modulus (psi or Pa), ρ the mass density (lbm/in^3 or\r\n"
    "kg/m^3), A the cross-section area (inch^2 or cm^2). Choose a material to fill\r\n"
    "in E and ρ, or Other to type your own. Results follow every keystroke.\r\n"
    "\r\n"
    "Numbers are read with a decimal point, in any locale, up to the first\r\n"
    "character that cannot continue a number: 12abc reads as 12, and a box\r\n"
    "without a number reads as 0.\r\n"
    "A blank result means the input cannot be used. The modulus and density must\r\n"
    "lie between 1e-10 and 1e20 psi and lbm/in^3, whatever unit they are typed in,\r\n"
    "and the area between 0 and 1000000 in its unit, the bounds excluded.\r\n"
    "\r\n"
    "How the numbers are made\r\n"
    "The model is a thin bar: the wave is plane, and its speed is c = √(E/ρ). A\r\n"
    "force at the center drives an infinite bar, which takes it on both sides\r\n"
    "(2ρcA); a force at the end a semi-infinite one (ρcA). There is no loss, so\r\n"
    "both impedances are real and the same at every frequency; the frequency\r\n"
    "response below gives a finite bar.\r\n"
    "The results are computed with these factors, which put some last digits off\r\n"
    "a textbook's (Aluminum shows 4990 m/sec, where exact factors give 4991):\r\n");

// Takes ten values. The steps describe the order in which the results are calculated, and since
// each step rounds, a change of order in calc must be made here too. With 0.3048 m per ft and 12
// in per ft, 304.8 m/sec becomes 1000 ft/sec and then 12000 in/sec. The last value is the end's
// share of the center's impedance, one half by the formulas 2ρcA and ρcA.
const std::string_view kHelpChains = QT_TRANSLATE_NOOP(
    "Strings",
    "The program follows these steps, in this order, from the numbers the boxes\r\n"
    "show, each step in double precision:\r\n"
    "  E in both systems: shown in psi, E [Pa] = E [psi] × %s; shown in Pa,\r\n"
    "    E [psi] = E [Pa] × %s. ρ the same way: shown in lbm/in^3,\r\n"
    "    ρ [kg/m^3] = ρ [lbm/in^3] × %s; shown in kg/m^3,\r\n"
    "    ρ [lbm/in^3] = ρ [kg/m^3] × %s.\r\n"
    "  The speed in SI first: c [m/sec] = √(E [Pa] / ρ [kg/m^3]), then\r\n"
    "    c [ft/sec] = c [m/sec] / %s, then c [in/sec] = c [ft/sec] × %s.\r\n"
    "  The area in inch^2: as shown, or A [inch^2] = A [cm^2] × %s.\r\n"
    "  At the center, in US units first:\r\n"
    "    Zc [lbf sec/in] = ((ρ [lbm/in^3] × %s) × c [in/sec]) × A [inch^2] × 2,\r\n"
    "    then Zc [N sec/m] = Zc [lbf sec/in] × %s.\r\n"
    "  At the end: Ze = Zc × %s, in each unit.\r\n"
    "Each result is then shown at four significant digits. The same factors in\r\n"
    "another order (the speed through ft/sec, the impedance from SI values) give\r\n"
    "other last digits.\r\n");

// Takes 26 values, the first being a finished title from one of the two formats below. E and ρ
// have no unit in the format, so their arguments must bring it along. The order of speeds changes
// on the way: the calculation gives m/sec, ft/sec, in/sec, while the closing line follows the
// window with in/sec first. The area is in inch^2 even when the title gives cm^2.
const std::string_view kHelpExample =
    QT_TRANSLATE_NOOP("Strings",
                      "%s:\r\n"
                      "  E = %s, that is %s; ρ = %s, that is %s\r\n"
                      "  c = √(%s / %s) = %s m/sec = %s ft/sec = %s in/sec\r\n"
                      "  A = %s inch^2\r\n"
                      "  Zc = ((%s × %s) × %s) × %s × 2 = %s lbf sec/in = %s N sec/m\r\n"
                      "  Ze = %s lbf sec/in = %s N sec/m\r\n"
                      "  shown: %s in/sec, %s ft/sec, %s m/sec; %s and %s lbf sec/in, %s "
                      "and %s N sec/m\r\n");

// Takes the material and the area. It has no colon or line break at its end, because kHelpExample
// adds them after the title.
const std::string_view kHelpExampleUs = QT_TRANSLATE_NOOP(
    "Strings", "For example, %s with %s inch^2, in psi, lbm/in^3 and inch^2");
const std::string_view kHelpExampleSi =
    QT_TRANSLATE_NOOP("Strings", "And %s with %s cm^2, in Pa, kg/m^3 and cm^2");

// Takes eight values, gravity twice in a row. The lbf line starts from the reciprocal: 0.2248 lbf
// per N is printed as 1/0.2248 N, about 4.448 N, followed by the factor held for the other
// direction.
const std::string_view kHelpFactors = QT_TRANSLATE_NOOP(
    "Strings",
    "  1 psi = %s Pa (exactly, 6894.757 Pa)\r\n"
    "  1 lbm/in^3 = %s kg/m^3 (exactly, 27679.9 kg/m^3)\r\n"
    "  g = %s in/sec^2 (standard gravity is 386.09 in/sec^2), so that a mass\r\n"
    "    density of 1 lbm/in^3 is 1/%s lbf sec^2/in^4\r\n"
    "  1 lbf = 1/%s N = %s N (exactly, 4.448222 N)\r\n"
    "  1 inch = %s m; 1 ft = %s m\r\n");

// Has no conversions. It ends with the heading of the material list, so the lines made from
// kHelpMaterialLine must come directly after it.
const std::string_view kHelpShownValues = QT_TRANSLATE_NOOP(
    "Strings",
    "A material's values are shown in the boxes to four significant digits, and\r\n"
    "the results use what is shown. In SI units the values are rounded, so\r\n"
    "switching a unit can move the last digits of a result.\r\n"
    "With Other, switching a unit keeps the typed number and reads it in the new\r\n"
    "unit: 1e7 typed in psi becomes 1e7 Pa. It is not converted.\r\n"
    "\r\n"
    "The materials, as the program shows them:\r\n");

// The indent and the closing line break are part of the format, so lines for several materials can
// be appended without a separator.
const std::string_view kHelpMaterialLine = QT_TRANSLATE_NOOP(
    "Strings", "  %s: E = %s psi = %s Pa; ρ = %s lbm/in^3 = %s kg/m^3\r\n");

// Starts with an empty line to set it off from the section before, and ends without a line break
// because it closes the help. Command names quoted here must match the menu texts, and "the button
// below" relies on the About button standing under the text in the help dialog.
const std::string_view kHelpKeys = QT_TRANSLATE_NOOP(
    "Strings",
    "\r\n"
    "Copying\r\n"
    "A double-click on a result number selects the whole number, which a\r\n"
    "middle-click then pastes elsewhere; Ctrl+C copies what is selected.\r\n"
    "Ctrl+Shift+C, or Copy All Results in a result box's context menu, copies\r\n"
    "both results as they are shown, for a report.\r\n"
    "\r\n"
    "Keys\r\n"
    "Enter, Escape, or Space on the Exit button end the program. F1 opens this\r\n"
    "help, Ctrl+R the frequency response. The window menu, with Frequency\r\n"
    "Response and About Quenlix, opens with Shift+F10 or the Menu key from a list\r\n"
    "or a button, with Alt+Space where the desktop leaves it free, and with a\r\n"
    "right-click on the window's background. About is also behind the button\r\n"
    "below.");
