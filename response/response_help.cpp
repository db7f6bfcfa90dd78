/*
 * Keeps the response window's help as six literals and joins their translations on request.
 * QT_TRANSLATE_NOOP marks a literal for the translation tools and leaves it unchanged; the lookup
 * happens when ResponseHelp passes it to QCoreApplication::translate under the same context. The
 * English text is part of the key, so a changed character, even a space or line break, parts a
 * literal from its translation until the catalogue is updated. Each literal ends in a line break,
 * so they join without a separator.
 */
#include <QCoreApplication>

#include "calc/text/translatable.h"
#include "response/response_link.h"

namespace {

// In the context of the calculator's other help texts, whose lines end in \r\n too.
constexpr const char* kHelp = QT_TRANSLATE_NOOP(
    "Strings",
    "\r\n"
    "Frequency response\r\n"
    "The numbers above are those of an infinite bar (a force at the center) and of a\r\n"
    "semi-infinite one (a force at the end), without loss: real, and the same at\r\n"
    "every frequency. Ctrl+R, or Frequency Response in the window menu, opens a\r\n"
    "window beside the calculator, which stays usable, with the response of a\r\n"
    "finite bar of length L, with a loss factor η and its ends free or fixed. It\r\n"
    "follows the calculator's material, values, units and area on every keystroke.\r\n"
    "The model is a thin bar (plane longitudinal waves), harmonic motion as\r\n"
    "e^(jωt), damping as a complex modulus E (1 + jη):\r\n"
    "  Z0 = ρcA, the calculator's edge value; c in the length's unit per second\r\n"
    "  Z0' = Z0 √(1 + jη),  k' = 2πf / (c √(1 + jη))\r\n"
    "  force at one end, far end free:   Z = j Z0' tan(k'L)\r\n"
    "  force at one end, far end fixed:  Z = -j Z0' cot(k'L)\r\n"
    "  force at the center, both ends alike: Z = 2 Z_end(L/2), two halves\r\n"
    "For a small η the resonances (|Z| least) lie at\r\n"
    "  force at the end: n c/(2L) with free ends, (2n - 1) c/(4L) with fixed ends\r\n"
    "  force at the center: n c/L with free ends, (2n - 1) c/(2L) with fixed ends\r\n"
    "and the antiresonances (|Z| greatest) halfway between them. The dashed lines\r\n"
    "are the infinite-bar values 2ρcA and ρcA, the numbers the calculator shows: a\r\n"
    "long bar with loss tends to them (times √(1 + jη)), a short free bar is its\r\n"
    "mass (Z = jωm), a short fixed one a spring (Z = EA/(jωL)). A gap in a\r\n"
    "curve, a blank in a file, is an impedance that is not finite (no loss, at an\r\n"
    "antiresonance).\r\n"
    "In the chart, Left and Right move the readout by one point, Page Up and Page\r\n"
    "Down by a tenth of a decade, Home and End to the ends of the range. Copy Chart\r\n"
    "copies the picture; Save PNG, SVG and CSV write files, the CSV the sweep that\r\n"
    "quenlix-calc --sweep FROM:TO:COUNT --format csv writes for the same bar.\r\n");

// The commands and options quoted here are typed literally, so a translation has to keep them as
// they are.
constexpr const char* kPeaksHelp = QT_TRANSLATE_NOOP(
    "Strings",
    "Peaks: the table under the chart lists every resonance and antiresonance of\r\n"
    "both drives from From to To, in order of frequency, each from the model's\r\n"
    "roots (with loss at the extremum of |Z| next to it), never from the curve, with\r\n"
    "its |Z| in both units: quenlix-calc --peaks FROM:TO --format csv writes the same\r\n"
    "rows. Copy Peaks (or Ctrl+C in the table) copies the selected rows, Save Peaks\r\n"
    "CSV the table. An even sweep misses most peaks of a lightly damped bar; the\r\n"
    "window says how many, and with peaks puts every peak among the rows of Save\r\n"
    "CSV, with a column peak, as quenlix-calc --sweep ... --with-peaks does. The\r\n"
    "chart draws its curve through every peak and marks each; where the marks would\r\n"
    "touch it shows one in 2, 4, ... of them and says so, and where the peaks are\r\n"
    "too many for the chart's columns the curve is exact at the outermost of each\r\n"
    "drive and kind in each column.\r\n");

// The chart paints its cursor line at m_cursor and the hover readout at m_hover, two separate
// fields, which is how hovering can leave the keyboard's place alone.
constexpr const char* kReadoutHelp = QT_TRANSLATE_NOOP(
    "Strings",
    "Ctrl+Right and Ctrl+Left move the readout to the next and the previous peak of\r\n"
    "the table, exactly at its frequency. Readout at takes a frequency from From to\r\n"
    "To, typed. A click moves the readout to the place; the mouse hovering shows its\r\n"
    "own readout beside a dashed line and leaves the keyboard's where it was. The\r\n"
    "frequency shown is the one evaluated, to every digit that sets it apart.\r\n");

// The shading bounds the frequency from above and the dotted lines from below: with a dotted line
// at 2 kHz and shading from 30 kHz, the infinite bar's value serves from 2 to 30 kHz. The three
// names at the end are CSV columns and stay the same in a translation.
constexpr const char* kLimitsHelp = QT_TRANSLATE_NOOP(
    "Strings",
    "The chart shades the frequencies above which the thin bar no longer holds\r\n"
    "(Love's lateral inertia changes its speed by 1 % there, for the material's\r\n"
    "Poisson's ratio and a round bar of the area; none for Other), and draws a\r\n"
    "dotted line in a drive's colour where its |Z| stays within 10 % of the\r\n"
    "infinite bar's above it: the numbers valid_below_hz, center_safe_above_hz and\r\n"
    "edge_safe_above_hz of each row of Save CSV.\r\n");

// A beam's dashed lines rise because c_B grows as √f: four times the frequency doubles the value.
// The prompts for missing entries are worded in response_member.cpp, so a new name or shortcut for
// the Waves window has to be changed there too.
constexpr const char* kWavesHelp = QT_TRANSLATE_NOOP(
    "Strings",
    "Vibration chooses the wave: longitudinal (the bar above), bending or torsion.\r\n"
    "Bending and torsion take the section, Poisson's ratio and the shear modulus\r\n"
    "given in the Waves window (Ctrl+B), with the calculator's material; where one\r\n"
    "is missing the chart says which, and where to give it. A beam (Euler-Bernoulli,\r\n"
    "B = EI (1 + jη)) has its ends free, pinned or clamped, the force at the end on\r\n"
    "a free end; its peaks are roots such as cos x cosh x = ±1 and tan x = ±tanh x\r\n"
    "(x = kL), its dashed lines 2(1+j)m'c_B at the center and (1+j)m'c_B/2 at a free\r\n"
    "end, which grow as √f. Above the frequency where Timoshenko's beam (shear and\r\n"
    "rotary inertia) departs by 5 % from the infinite beam's Z the chart is shaded.\r\n"
    "A shaft (Saint-Venant, G (1 + jη)) has the bar's algebra, with the torsion\r\n"
    "speed √(G J_T/(ρ I_p)) and √(G J_T ρ I_p) in place of c and ρcA: its chart is\r\n"
    "the moment impedance M/Ω, in lbf in sec or N m sec. Save CSV writes what\r\n"
    "quenlix-calc --wave bending|torsion --length L --ends E --sweep ... writes.\r\n");

// A level depends on the unit system: 1 lbf sec/in is 0 dB in its own system, but about 175 N s/m,
// so about 44.9 dB, in the other. Within one system the level of Y is that of Z with its sign
// turned, since Y = 1/Z.
constexpr const char* kQuantityHelp = QT_TRANSLATE_NOOP(
    "Strings",
    "Quantity shows the impedance Z = F/v, the mobility Y = v/F = 1/Z or the\r\n"
    "accelerance A = a/F = jωY (for a shaft, of the moment and angular velocity);\r\n"
    "Y scale shows it as a magnitude on a log axis or as a level in dB, 20 log10 of\r\n"
    "the magnitude over one unit of the chart unit's system: 1 N s/m, 1 m/(N s),\r\n"
    "1 m/(N s²), or 1 lbf sec/in, 1 in/(lbf sec), 1 in/(lbf sec²). The readout, the\r\n"
    "marks and a loaded measurement follow it, and Save CSV writes what\r\n"
    "quenlix-calc --quantity impedance|mobility|accelerance writes.\r\n");

}  // namespace

// The pieces are joined in reading order, not in that of their declarations: the quantities come
// before the waves. A new literal has to be added to this sum to be shown.
std::string ResponseHelp() {
    // Each piece is looked up on its own, so one without a translation falls back to English while
    // the others stay translated. The lookup runs on every call and follows the translators
    // installed then. toStdString yields UTF-8, which keeps signs such as η and √.
    return (QCoreApplication::translate("Strings", kHelp) +
            QCoreApplication::translate("Strings", kPeaksHelp) +
            QCoreApplication::translate("Strings", kReadoutHelp) +
            QCoreApplication::translate("Strings", kLimitsHelp) +
            QCoreApplication::translate("Strings", kQuantityHelp) +
            QCoreApplication::translate("Strings", kWavesHelp))
        .toStdString();
}
