/*
 * Builds the whole help text as one string and returns it, printing nothing. Fixed text is joined
 * with the material names, the unit names and the default loss factor, which are taken from the
 * calculator's own tables and constants and so follow them when they change. Only the list of
 * materials is wrapped by code, since its length depends on the library; the other lines are
 * broken by hand to the same layout.
 */
#include "cli/usage.h"

#include <array>
#include <string_view>

#include "calc/finite_bar.h"
#include "calc/materials.h"
#include "calc/number_text.h"
#include "calc/units.h"

namespace {

// The column where descriptions start: as wide as "  --material NAME      ", which is 2 + 15 + 6 =
// 23 characters. The literals in Usage have the same 23 typed into them, so a change here must be
// made there too.
constexpr std::string_view kIndent = "                       ";
// A line may fill all 80 columns but not pass them.
constexpr std::size_t kWidth = 80;

// Words after an option's name, wrapped under its column of descriptions.
std::string Wrapped(std::string_view text) {
    // Fills each line with as many words as fit. The count starts at the indent because the
    // option's name already stands on the first line, and the result ends in a newline, so an
    // empty text gives just that newline.
    std::string out;
    std::size_t column = kIndent.size();
    while (!text.empty()) {
        // At the last word find gives npos, and substr then takes the rest of the text. Words are
        // parted at each space, so a material's name of two words may end up on two lines.
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        // The 1 is the space before the word. At column 70 a word of 9 characters fits, as 70 + 1
        // + 9 = 80, while one of 10 goes to the next line and leaves the column at 23 + 10 = 33. A
        // word too long for a whole line is not split and runs past the width.
        if (column + 1 + word.size() > kWidth) {
            out.append("\n").append(kIndent);
            column = kIndent.size();
        } else if (!out.empty()) {
            // Only a word that stays on the line gets a space before it: after a break the indent
            // parts it from the margin, and the first word follows the option's own padding.
            out += ' ';
            ++column;
        }
        out.append(word);
        // The column counts bytes, which equals the width on screen as long as the names are plain
        // ASCII.
        column += word.size();
        // Without this case for npos the last word would come round again, since npos + 1 wraps to
        // 0 and substr(0) is the whole text.
        text = end == std::string_view::npos ? "" : text.substr(end + 1);
    }
    return out + "\n";
}

// Each name brings its own comma, so the list runs straight on into the last choice: two materials
// X and Y give "X, Y, or Other (the default), in any case".
std::string Materials() {
    std::string list;
    for (const MaterialId material : kLibraryMaterialIds) {
        list.append(MaterialName(material)).append(", ");
    }
    return list + "or " + MaterialName(MaterialId::Other) + " (the default), in any case";
}

// The first name is called the default because ReadUnit leaves a Bar's unit alone when none is
// given; the order of a unit list therefore matters here. The first operand is made a string
// because two char pointers cannot be added.
std::string Units(const std::array<const char*, 2>& units) {
    return std::string(units[0]) + " (the default) or " + units[1];
}

}  // namespace

// Many facts are typed into this text and do not follow the code: the 1000000 of --sweep repeats
// kLongestSweep, the columns under --table repeat kInputNames, and the option names, limits and
// exit statuses stand as plain words. A change to one of those needs the same change here. In the
// conversions quoted, 1 lbf sec/in comes to 4.4484 x 39.3701, about 175.13 N sec/m, and 1 lbf in
// sec to 4.4484 x 0.0254, about 0.113 N m sec.
std::string Usage() {
    // Adjacent literals join into one, so a line of help ends at its \n and not where a piece of
    // source ends. Wrapped brings its own newline, so the literal after it starts with the next
    // option, while Units brings none and is followed by "\n". Option names are padded to the 23
    // columns of the indent; "  --sweep FROM:TO:COUNT" fills all 23 with no gap left, so its
    // description starts on the next line.
    return "Usage: quenlix-calc [--material NAME | --modulus E --density RHO] [--area "
           "A]\n"
           "                    [--modulus-unit U] [--density-unit U] [--area-unit U]\n"
           "                    [--format text|csv|json]\n"
           "       quenlix-calc BAR --length L [--length-unit inch|cm] [--loss-factor "
           "ETA]\n"
           "                    [--ends free|fixed] [--quantity Q]\n"
           "                    --frequency F | --sweep FROM:TO:COUNT\n"
           "                    [--with-peaks] | --peaks FROM:TO\n"
           "       quenlix-calc MATERIAL --wave bending|torsion --section S DIMENSIONS\n"
           "                    [--length L [--ends E]] --frequency F|--sweep "
           "FROM:TO:COUNT\n"
           "                    [--with-peaks] | --length L --peaks FROM:TO\n"
           "       quenlix-calc MATERIAL --wave plate --thickness H\n"
           "                    --frequency F|--sweep FROM:TO:COUNT\n"
           "       quenlix-calc --table FILE|- [--format csv|json]\n"
           "       quenlix-calc --list-materials [--format text|csv|json]\n"
           "The speed of a longitudinal wave in a bar and its driving point impedance, "
           "as\n"
           "the Quenlix window computes them; with --length, a finite bar's driving "
           "point\n"
           "impedance over frequency (BAR: the options of the first form). With --wave, "
           "a\n"
           "beam's bending, a shaft's torsion or a plate's bending wave from the "
           "member's\n"
           "dimensions (MATERIAL: --material, or --modulus and --density, with their "
           "units),\n"
           "computed in the calculator's US chain (psi, lbm/in^3 / 386, inches) and "
           "taken\n"
           "to SI by its factors: lbf sec/in x (1/0.2248) x (1/0.0254) = N sec/m, lbf "
           "in sec\n"
           "x (1/0.2248) x 0.0254 = N m sec.\n"
           "\n"
           "  --material NAME      " +
           Wrapped(Materials()) +
           "  --modulus E          the elastic modulus, with Other\n"
           "  --modulus-unit U     " +
           Units(kModulusUnits) +
           "\n"
           "  --density RHO        the mass density, with Other\n"
           "  --density-unit U     " +
           Units(kDensityUnits) +
           "\n"
           "  --area A             the cross-section area; without it, no impedance\n"
           "  --area-unit U        " +
           Units(kAreaUnits) +
           "\n"
           "  --format F           text: the window's two result texts (the default);\n"
           "                       csv or json: every number in full precision\n"
           "  --length L           a finite bar of this length, above 0 and at most\n"
           "                       1000000, for its driving point impedance over "
           "frequency\n"
           "  --length-unit U      inch (the default) or cm\n"
           "  --loss-factor ETA    damping as a complex modulus E (1 + j ETA), from 0 to "
           "1;\n"
           "                       " +
           ShortestText(kDefaultLossFactor) +
           " is the default, the window's; without loss (0) an\n"
           "                       antiresonance is infinite and its impedance blank\n"
           "  --ends E             free (the default) or fixed, the far end or both "
           "ends;\n"
           "                       a beam's free, pinned or clamped, a shaft's free or "
           "fixed\n"
           "  --frequency F        one frequency in Hz, above 0 and at most 1e9\n"
           "  --sweep FROM:TO:COUNT\n"
           "                       COUNT frequencies (2 to 1000000) from FROM up to TO "
           "Hz,\n"
           "                       both included, evenly spaced on a log scale; one row\n"
           "                       each: the real and imaginary parts and the magnitude "
           "of\n"
           "                       the impedance at the center and at the end in both\n"
           "                       units, and their phases\n"
           "  --quantity Q         what the columns of a response or a wave hold:\n"
           "                       impedance F/v (the default), mobility v/F = 1/Z or\n"
           "                       accelerance a/F = j w/Z, their units in_per_lbf_sec,\n"
           "                       m_per_n_sec (sec2 for accelerance), for a moment\n"
           "                       per_lbf_in_sec, per_n_m_sec; blank where Z is zero\n"
           "  --with-peaks         with --sweep: every peak of the range among its "
           "rows,\n"
           "                       in order, and a last column peak (center_resonance,\n"
           "                       edge_antiresonance, ..., empty for an even point)\n"
           "  --peaks FROM:TO      every resonance and antiresonance of both drives "
           "from\n"
           "                       FROM to TO Hz, a row each in order of frequency:\n"
           "                       frequency_hz, drive (center or edge), kind "
           "(resonance\n"
           "                       or antiresonance), magnitude_lbf_sec_in,\n"
           "                       magnitude_n_sec_m, at the model's roots; a finite\n"
           "                       beam's or shaft's too (a shaft's in lbf in sec, N m "
           "sec)\n"
           "  --wave W             longitudinal (the default: the bar above), bending,\n"
           "                       torsion or plate; csv (the default) or json, a row "
           "per\n"
           "                       frequency: speed, wavelength, force impedances "
           "(beam,\n"
           "                       plate) and moment impedances (beam, shaft) at the "
           "center\n"
           "                       (infinite member) and the edge (free end or edge; "
           "with\n"
           "                       --length the finite member's forces, or shaft's "
           "moments),\n"
           "                       valid_below_hz where the model holds and with "
           "--length\n"
           "                       center_ and edge_safe_above_hz where the infinite\n"
           "                       member's numbers do\n"
           "  --section S          round, tube, rectangle or typed, for bending and "
           "torsion\n"
           "  --diameter D         a round section's or a tube's outer diameter\n"
           "  --wall T             a tube's wall\n"
           "  --width B            a rectangle's width, along the neutral axis\n"
           "  --height H           a rectangle's height, in the plane of bending\n"
           "  --second-moment I    a typed section's I (with --area A), in the length "
           "unit^4\n"
           "  --torsion-constant J a typed section's J_T, for torsion (unit^4)\n"
           "  --polar-moment IP    a typed section's I_p, for torsion (unit^4)\n"
           "  --thickness H        a plate's thickness\n"
           "                       (every length in --length-unit, areas in it squared)\n"
           "  --poisson NU         Poisson's ratio, from 0 to below 0.5, over the "
           "material's\n"
           "  --shear-modulus G    in --modulus-unit, over E/(2(1+nu)); a laminate "
           "(G10,\n"
           "                       Graphite Epoxy) needs it for torsion\n"
           "  --table FILE         CSV rows under a header naming their columns: "
           "material,\n"
           "                       modulus, modulus_unit, density, density_unit, area,\n"
           "                       area_unit; - reads standard input. Each row is "
           "written\n"
           "                       with its results, as csv (the default) or json\n"
           "  --value NAME         print the one number of that column (edge_n_sec_m,\n"
           "                       center_real_lbf_sec_in with --frequency...) and "
           "nothing\n"
           "                       else\n"
           "  --list-materials     the built-in materials' moduli and densities in both\n"
           "                       unit systems, as the window shows them\n"
           "  -h, --help           print this help and exit\n"
           "  --version            print the version and exit\n"
           "\n"
           "Numbers are decimal, read with a point in any locale. A blank result, an "
           "empty\n"
           "field or null, is one the window leaves blank. Exit status: 0 done; 1 a row "
           "of\n"
           "the table was bad (the others are written); 2 the command line, a number, a\n"
           "name, or the table's header is wrong, or the table cannot be read; 3 the "
           "output\n"
           "could not be written; 4 the table could not be read to its end (the rows "
           "before\n"
           "are written); 5 a response holds a number beyond the range of a double "
           "(left\n"
           "blank, the rest written).\n";
}
