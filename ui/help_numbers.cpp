/*
 * Writes the parts of the help that hold numbers, by filling format strings from the string table
 * with constants and results taken from calc. Values become text first, through Text, Step or
 * Shown according to the digits wanted, and the format then receives strings alone. The order of
 * the arguments is thus a contract with the string table: a change to one of these formats, or to
 * a translation of it, has to keep to the order used here.
 */
#include "ui/help_numbers.h"

#include "calc/materials.h"
#include "calc/number_text.h"
#include "calc/properties.h"
#include "calc/result_texts.h"
#include "calc/results.h"
#include "calc/text/printf_format.h"
#include "calc/units.h"
#include "platform/cstring.h"
#include "platform/translation.h"
#include "res/resource.h"

namespace {

// The formats are the string table's, chosen by ID.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

std::string Text(double value) {
    return ShortestText(value);
}

// An intermediate value, to more digits than any result shows.
std::string Step(double value) {
    return Sprintf("%.10g", value);
}

// Takes off the padding in front of a box value, since the help sets it within a line. The text
// must hold something besides spaces: for a blank one find_first_not_of gives npos, and substr
// throws.
std::string Shown(double value) {
    const std::string text = MaterialValueText(value);
    return text.substr(text.find_first_not_of(' '));
}

std::string MaterialNamed(MaterialId material) {
    return Translated("Materials", MaterialName(material));
}

// A worked example: the material's values as the boxes show them in the units, an
// area typed, and each value the steps give on the way to what the window shows.
std::string Example(int titleId, MaterialId material, UnitSystem units, double area) {
    CString title, format, text;
    title.LoadString(titleId);
    format.LoadString(IDS_HELP_EXAMPLE);
    // Dereferenced without a test, so the material must be one with library values.
    const auto shown = *ShownLibraryValues(material, units, units);
    // The calculation starts from the values as shown, not from the library's own, so that a
    // reader who types the printed numbers gets the printed results.
    const RecalcResult r = ComputeResults(
        {shown.modulus, shown.density, area, material, units, units, units});
    const bool si = units == UnitSystem::Si;
    const std::string named =
        Sprintf(title.GetString(), MaterialNamed(material).c_str(), Text(area).c_str());
    const std::string modulus = Shown(shown.modulus) + (si ? " Pa" : " psi");
    const std::string density = Shown(shown.density) + (si ? " kg/m^3" : " lbm/in^3");
    // The same quantity in the other system, as the calculation itself converted it: psi for an
    // example in SI, Pa for one in US units.
    const std::string modulusOther =
        Step(si ? r.read.modulusPsi : r.read.modulusPa) + (si ? " psi" : " Pa");
    const std::string densityOther =
        Step(si ? r.read.densityLbmIn3 : r.read.densityKgM3) +
        (si ? " lbm/in^3" : " kg/m^3");
    // The area is typed in square centimetres in SI and in square inches otherwise, while the
    // steps print it in square inches. The SI example's 2 square centimetres become about 0.31
    // square inch.
    const double squareInches = si ? area * SquareInchesPerSquareCentimetre() : area;
    // Strips the padding as Shown does, but takes the format as a parameter, which hides the outer
    // format of the whole example.
    const auto boxed = [](const std::string& format, double value) {
        const std::string text = Sprintf(format.c_str(), value);
        return text.substr(text.find_first_not_of(' '));
    };
    // The arguments follow the steps as the format tells them, so the speed in inches per second
    // and the area in square inches are passed twice, once for each step that names them. The last
    // seven are the results rounded as the window shows them. The temporary strings behind the
    // c_str() pointers live until the call ends.
    text.Format(format.GetString(), named.c_str(), modulus.c_str(), modulusOther.c_str(),
                density.c_str(), densityOther.c_str(), Step(r.read.modulusPa).c_str(),
                Step(r.read.densityKgM3).c_str(), Step(r.speedMSec).c_str(),
                Step(r.speedFtSec).c_str(), Step(r.speedInSec).c_str(),
                Step(squareInches).c_str(), Step(r.read.densityLbmIn3).c_str(),
                Text(kLbfSec2PerLbmIn).c_str(), Step(r.speedInSec).c_str(),
                Step(squareInches).c_str(), Step(r.center).c_str(),
                Step(r.centerSi).c_str(), Step(r.edge).c_str(), Step(r.edgeSi).c_str(),
                boxed(kMaterialValueFormat, r.speedInSec).c_str(),
                boxed(kMaterialValueFormat, r.speedFtSec).c_str(),
                boxed(kMaterialValueFormat, r.speedMSec).c_str(),
                boxed(kMaterialValueFormat, r.center).c_str(),
                boxed(kMaterialValueFormat, r.edge).c_str(),
                boxed(kMaterialValueFormat, r.centerSi).c_str(),
                boxed(kMaterialValueFormat, r.edgeSi).c_str());
    return text.str();
}

}  // namespace

std::string HelpFactors() {
    CString format, text;
    format.LoadString(IDS_HELP_FACTORS);
    // Made once, because the format takes it in two places.
    const std::string gravity = Text(kGravityInPerSec2);
    text.Format(format.GetString(), Text(kPaPerPsi).c_str(), Text(kKgM3PerLbmIn3).c_str(),
                gravity.c_str(), gravity.c_str(), Text(kLbfPerN).c_str(),
                Sprintf("%.7g", N_PER_LBF).c_str(), Text(kMPerIn).c_str(),
                Text(kMPerFt).c_str());
    return text.str();
}

std::string HelpChains() {
    CString format, text;
    format.LoadString(IDS_HELP_CHAINS);
    // Each conversion is passed in the direction its step uses, so a factor and its inverse both
    // appear. The 0.5 goes through Text too, so that it is spelled like the factors beside it.
    text.Format(format.GetString(), Text(kPaPerPsi).c_str(), Text(kPsiPerPa).c_str(),
                Text(kKgM3PerLbmIn3).c_str(), Text(kLbmIn3PerKgM3).c_str(),
                Text(kMPerFt).c_str(), Text(kInPerFt).c_str(),
                Text(SquareInchesPerSquareCentimetre()).c_str(),
                Text(kLbfSec2PerLbmIn).c_str(),
                Text(NewtonSecondsPerMetrePerLbfSecPerInch()).c_str(), Text(0.5).c_str());
    return text.str();
}

std::string HelpExamples() {
    // The last argument is in the area unit of the system before it: 1 square inch of aluminum,
    // then 2 square centimetres of steel.
    return Example(IDS_HELP_EXAMPLE_US, MaterialId::Aluminum, UnitSystem::UsCustomary,
                   1) +
           Example(IDS_HELP_EXAMPLE_SI, MaterialId::Steel, UnitSystem::Si, 2);
}

// Each library material's values in both unit systems, as the value boxes show them.
std::string HelpMaterialTable() {
    std::string table;
    CString line, text;
    line.LoadString(IDS_HELP_MATERIAL_LINE);
    for (const MaterialId material : kLibraryMaterialIds) {
        // Also dereferenced without a test: a material listed in kLibraryMaterialIds has to have
        // properties.
        const MaterialProperties p = *LibraryProperties(material);
        text.Format(line.GetString(), MaterialNamed(material).c_str(),
                    Shown(p.modulusPsi).c_str(), Shown(p.modulusPa).c_str(),
                    Shown(p.densityLbmIn3).c_str(), Shown(p.densityKgM3).c_str());
        table += text.str();
    }
    return table;
}

#pragma GCC diagnostic pop
