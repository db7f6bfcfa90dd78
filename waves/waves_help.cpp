#include <QCoreApplication>

#include "calc/text/translatable.h"
#include "waves/waves_link.h"

namespace {

// In the context of the calculator's other help texts, whose lines end in \r\n too.
constexpr const char* kHelp = QT_TRANSLATE_NOOP(
    "Strings",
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
    "Bending (Euler-Bernoulli, without loss): m' = ρA, B = EI,\r\n"
    "  k = (ω² m' / B)^(1/4),  c_B = ω / k,  wavelength 2π / k\r\n"
    "  force, infinite beam: 2 (1 + j) m' c_B;  free end: (1 + j) m' c_B / 2\r\n"
    "  moment, infinite beam: 2 (1 - j) B k / ω;  free end: a quarter of that\r\n"
    "It holds below the frequency where its infinite beam's impedance is 5 % from\r\n"
    "Timoshenko's (shear and rotary inertia, Cowper's shear coefficient).\r\n"
    "Torsion (Saint-Venant, without loss): c_T = √(G J_T / (ρ I_p)); moment at the\r\n"
    "end of a semi-infinite shaft √(G J_T ρ I_p), of an infinite one twice that.\r\n"
    "Plate (thin, thickness h): B'' = E h³ / (12 (1 - ν²)), m'' = ρh; a force at the\r\n"
    "center of an infinite plate 8 √(B'' m''), at a free edge C_e(ν) √(B'' m''); it\r\n"
    "holds while the bending wavelength is at least 6 h. The longitudinal wave\r\n"
    "holds while Love's lateral inertia changes its speed by less than 1 % (a bare\r\n"
    "area taken as a round bar).\r\n"
    "Numbers are computed in lbf, inches and seconds and converted to N sec/m and\r\n"
    "N m sec with the calculator's factors.\r\n");

}  // namespace

std::string WavesHelp() {
    return QCoreApplication::translate("Strings", kHelp).toStdString();
}
