/*
 * Turns the parsed command-line options into one beam, shaft or plate in inches, psi and lbm/in^3,
 * with the frequencies asked of it. ReadWave first has ReadCommon gather what the member readers
 * share in a Common, then hands that to ReadBending, ReadTorsion or ReadPlate, and reads the
 * frequencies last. Lengths and section properties are scaled to inches as they are read, so the
 * formulas after them work in one set of units. A failure comes back as a line of text, and the
 * first one ends the reading.
 */
#include "cli/wave.h"

#include <array>
#include <cmath>

#include "calc/materials.h"
#include "calc/member_entries.h"
#include "calc/text/quoted.h"
#include "calc/timoshenko.h"
#include "calc/units.h"
#include "cli/bar.h"
#include "cli/names.h"

namespace {

using Text = std::optional<std::string_view>;

// What is read of every member: its material in the US chain and its lengths' unit.
struct Common {
    // Held by reference, so the Options passed to ReadWave must outlive this struct.
    const Options& options;
    Bar bar;
    double modulusPsi, densityLbmIn3;
    double inchesPerUnit;  // 1 for inch
    double lossFactor = 0;
    std::optional<double> poisson;
};

// A dimension in the length unit, as inches: above 0 and at most kLongestBar.
Error ReadDimension(const Common& c, std::string_view option, Text text, double& inches) {
    if (Error error = ReadLength(option, *text, inches)) {
        return error;
    }
    // ReadLength gets the number as typed; only from here on does `inches` hold inches.
    inches *= c.inchesPerUnit;
    return std::nullopt;
}

// An area or a moment in the length unit to the `power`, as inches to it: above 0.
Error ReadProperty(const Common& c, std::string_view option, Text text, int power,
                   double& inches) {
    if (Error error = ReadFinite(option, *text, inches)) {
        return error;
    }
    // Written as a negated test so that a NaN, which fails every comparison, is refused along with
    // zero and negative numbers.
    if (!(inches > 0 && std::isfinite(inches))) {
        return std::string(option) + " " + Quoted(*text) + " must be above 0";
    }
    // The length factor is raised to the property's own power: with centimetres, 1 cm^2 becomes
    // about 0.155 in^2 (power 2) and 1 cm^4 about 0.024 in^4 (power 4).
    inches *= std::pow(c.inchesPerUnit, power);
    return std::nullopt;
}

// Reads the wall for a tube only; for a solid round section it stays 0 and unused.
std::variant<Section, std::string> ReadRound(const Common& c, bool tube) {
    const WaveTexts& t = c.options.waveTexts;
    double diameter = 0, wall = 0;
    Error error = ReadDimension(c, "--diameter", t.diameter, diameter);
    if (!error && tube) {
        error = ReadDimension(c, "--wall", t.wall, wall);
    }
    if (error) {
        return *error;
    }
    const auto section = tube ? TubeSection(diameter, wall) : RoundSection(diameter);
    if (!section) {
        return "--wall " + Quoted(*t.wall) + " must be less than half the --diameter";
    }
    return *section;
}

// Area and second moment are needed for every wave. The two torsion properties are needed only for
// --wave torsion, but are read and checked whenever they are given.
std::variant<Section, std::string> ReadTyped(const Common& c) {
    const WaveTexts& t = c.options.waveTexts;
    TypedSectionInputs in;
    Error error = ReadProperty(c, "--area", c.options.inputs[kArea], 2, in.area);
    if (!error) {
        error = ReadProperty(c, "--second-moment", t.secondMoment, 4, in.secondMoment);
    }
    // Each option is paired with the field it fills, so both go through the same checks. With
    // --wave torsion and only --torsion-constant given, the first pass fills its field and the
    // second reports that --polar-moment is needed.
    const std::pair<std::string_view, std::optional<double>*> torsion[] = {
        {"--torsion-constant", &in.torsionConstant}, {"--polar-moment", &in.polarMoment}};
    for (const auto& [option, value] : torsion) {
        const Text text = option == torsion[0].first ? t.torsionConstant : t.polarMoment;
        if (!error && text) {
            // emplace() makes the optional hold a value before the text is read. After a failed
            // read it would hold an unchecked number, but `in` is then dropped with the error.
            error = ReadProperty(c, option, text, 4, value->emplace());
        } else if (!error && c.options.wave == Wave::Torsion) {
            error =
                "--section typed needs " + std::string(option) + " for --wave torsion";
        }
    }
    if (error) {
        return *error;
    }
    return *TypedSection(in);
}

std::variant<Section, std::string> ReadSection(const Common& c) {
    const WaveTexts& t = c.options.waveTexts;
    switch (c.options.section) {
        case SectionKind::Round:
        case SectionKind::Tube:
            return ReadRound(c, c.options.section == SectionKind::Tube);
        case SectionKind::Rectangle: {
            double width = 0, height = 0;
            Error error = ReadDimension(c, "--width", t.width, width);
            if (!error) {
                error = ReadDimension(c, "--height", t.height, height);
            }
            if (error) {
                return *error;
            }
            return *RectangleSection(width, height);
        }
        case SectionKind::Typed:
            return ReadTyped(c);
    }
    return "no section";
}

// The shear modulus in psi: --shear-modulus's in the modulus unit, or E / (2 (1 + nu))
// for a metal or for Other with a Poisson's ratio; none where neither is known.
std::variant<std::optional<double>, std::string> ReadShearModulus(const Common& c) {
    // A typed modulus comes before the material's own data, which is how a laminate can have a
    // shear modulus at all.
    const Text text = c.options.waveTexts.shearModulus;
    if (text) {
        double modulus = 0;
        if (Error error = ReadFinite("--shear-modulus", *text, modulus)) {
            return *error;
        }
        if (!(modulus > 0 && std::isfinite(modulus))) {
            return "--shear-modulus " + Quoted(*text) + " must be above 0";
        }
        // A typed shear modulus is in the same unit as the bar's modulus: psi is kept, pascals are
        // scaled, so 26e9 Pa becomes about 3.77e6 psi.
        return c.bar.modulusUnit == UnitSystem::UsCustomary ? modulus
                                                            : modulus * kPsiPerPa;
    }
    // This must come before the isotropic formula: a library laminate has a Poisson's ratio too,
    // and would otherwise get a shear modulus from a relation that does not hold for it.
    if (const Material* library = LibraryMaterial(c.bar.material);
        library != nullptr && library->laminate) {
        return std::optional<double>();
    }
    if (!c.poisson) {
        return std::optional<double>();
    }
    // For example, E = 10e6 psi and nu = 0.33 give 10e6 / 2.66, about 3.76e6 psi.
    return IsotropicShearModulus(c.modulusPsi, *c.poisson);
}

// The length of a finite member in inches, where given, and its ends by name.
template <std::size_t N, class Ends>
Error ReadFinitePart(const Common& c, const std::array<std::string_view, N>& names,
                     const std::array<Ends, N>& kinds, std::optional<double>& length,
                     Ends& ends) {
    const ResponseTexts& r = c.options.response;
    // Without --length the optional stays empty, which marks a member that is not finite. The ends
    // are still looked up and checked.
    if (r.length) {
        if (Error error = ReadDimension(c, "--length", r.length, length.emplace())) {
            return error;
        }
    }
    // An absent --ends looks up names[0], the default. A failed lookup therefore means that --ends
    // was given, which the message below relies on when it dereferences r.ends.
    const auto found = FindName(names, r.ends.value_or(names[0]));
    if (!found) {
        std::string listed;
        for (const std::string_view name : names) {
            listed.append(listed.empty() ? "" : ", ").append(name);
        }
        return "--ends " + Quoted(*r.ends) + " is none of " + listed;
    }
    // `names` and `kinds` are matched by position, so their orders must agree: "pinned", at index
    // 1 in ReadBending, picks BeamEnds::Pinned.
    ends = kinds[std::size_t(*found)];
    return std::nullopt;
}

// The shear modulus serves only to find the frequency limit of the beam theory, so a beam is built
// without one, but a bad --shear-modulus is still an error.
std::variant<WaveMember, std::string> ReadBending(const Common& c) {
    auto section = ReadSection(c);
    if (auto* error = std::get_if<std::string>(&section)) {
        return std::move(*error);
    }
    const Section& inches = std::get<Section>(section);
    const auto shear = ReadShearModulus(c);
    if (const auto* error = std::get_if<std::string>(&shear)) {
        return *error;
    }
    std::optional<double> validBelowHz;
    // The limit needs both values. A laminate without --shear-modulus has a Poisson's ratio but no
    // shear modulus, so its limit stays empty.
    if (const auto g = std::get<std::optional<double>>(shear); g && c.poisson) {
        validBelowHz =
            EulerBernoulliLimitHz(c.modulusPsi, *g, c.densityLbmIn3, *c.poisson, inches);
    }
    constexpr std::array<std::string_view, 3> kNames{"free", "pinned", "clamped"};
    constexpr std::array kEnds{BeamEnds::Free, BeamEnds::Pinned, BeamEnds::Clamped};
    std::optional<double> length;
    BeamEnds ends = BeamEnds::Free;
    if (Error error = ReadFinitePart(c, kNames, kEnds, length, ends)) {
        return *error;
    }
    return BendingMember(
        *BendingBeamOf(c.modulusPsi, c.densityLbmIn3, inches, c.lossFactor), validBelowHz,
        length, ends);
}

std::variant<WaveMember, std::string> ReadTorsion(const Common& c) {
    auto section = ReadSection(c);
    if (auto* error = std::get_if<std::string>(&section)) {
        return std::move(*error);
    }
    const Section& inches = std::get<Section>(section);
    const auto shear = ReadShearModulus(c);
    if (const auto* error = std::get_if<std::string>(&shear)) {
        return *error;
    }
    const auto g = std::get<std::optional<double>>(shear);
    // Every library material gets a Poisson's ratio from ReadPoisson, so one that still has no
    // shear modulus here can only be a laminate.
    if (!g && c.bar.material != MaterialId::Other) {
        return std::string(MaterialName(c.bar.material)) +
               " is a laminate: its shear modulus is not E/(2(1+nu)); give "
               "--shear-modulus";
    }
    if (!g) {
        return "--wave torsion with Other needs --shear-modulus or --poisson";
    }
    TorsionMember member;
    // Both section properties are dereferenced unchecked: for a typed section, ReadTyped has
    // already refused a torsion wave that lacks either.
    member.shaft = Shaft{{*inches.torsionConstant, *inches.polarMoment},
                         *g,
                         c.densityLbmIn3,
                         c.lossFactor};
    constexpr std::array<std::string_view, 2> kNames{"free", "fixed"};
    constexpr std::array kEnds{BarEnds::Free, BarEnds::Fixed};
    if (Error error = ReadFinitePart(c, kNames, kEnds, member.length, member.ends)) {
        return *error;
    }
    return member;
}

std::variant<WaveMember, std::string> ReadPlate(const Common& c) {
    double thickness = 0;
    if (Error error =
            ReadDimension(c, "--thickness", c.options.waveTexts.thickness, thickness)) {
        return *error;
    }
    // Only Other can arrive here without a ratio, since ReadPoisson falls back on the library's
    // value for the rest.
    if (!c.poisson) {
        return "--wave plate with Other needs --poisson";
    }
    return PlateMember(
        Plate{c.modulusPsi, c.densityLbmIn3, *c.poisson, thickness, c.lossFactor});
}

// The material, units, loss factor and Poisson's ratio every member reads.
std::variant<Common, std::string> ReadCommon(const Options& options) {
    const auto read = ReadBar(options.inputs);
    if (const auto* error = std::get_if<InputError>(&read)) {
        return OptionFor(error->input) + " " + error->what;
    }
    const Bar& bar = std::get<Bar>(read);
    // The bar calculation is run for its unit conversion: result.read holds the modulus in psi and
    // the density in lbm/in^3, whichever units were typed.
    const RecalcResult result = ComputeBar(bar);
    if (!result.speedValid) {
        return "the modulus and density must lie between 1e-10 and 1e20 psi and "
               "lbm/in^3";
    }
    // The values follow the order of Common's fields; the 1, 0 and {} are the length factor, loss
    // factor and Poisson's ratio, set below.
    Common c{options, bar, result.read.modulusPsi, result.read.densityLbmIn3, 1, 0, {}};
    LengthUnit unit = LengthUnit::Inch;
    Error error = ReadLengthUnit(options.response, unit);
    if (!error) {
        error = ReadLossFactor(options.response, c.lossFactor);
    }
    if (error) {
        return *error;
    }
    // For centimetres the factor is about 0.3937, so 10 cm is read as about 3.94 in.
    c.inchesPerUnit = unit == LengthUnit::Centimetre ? kMPerCm * IN_PER_M : 1;
    auto poisson = ReadPoisson(options, bar.material);
    if (auto* wrong = std::get_if<std::string>(&poisson)) {
        return std::move(*wrong);
    }
    c.poisson = std::get<std::optional<double>>(poisson);
    return c;
}

}  // namespace

std::variant<std::optional<double>, std::string> ReadPoisson(const Options& options,
                                                             MaterialId material) {
    const Text text = options.waveTexts.poisson;
    // A typed ratio replaces the library's, for built-in materials as well as for Other.
    if (!text) {
        const Material* library = LibraryMaterial(material);
        return library ? std::optional(library->poisson) : std::nullopt;
    }
    double poisson = 0;
    if (Error error = ReadFinite("--poisson", *text, poisson)) {
        return *error;
    }
    if (!PoissonIsValid(poisson)) {
        return "--poisson " + Quoted(*text) + " must be from 0 to below 0.5";
    }
    return poisson;
}

std::variant<WaveRequest, std::string> ReadWave(const Options& options) {
    auto common = ReadCommon(options);
    if (auto* error = std::get_if<std::string>(&common)) {
        return std::move(*error);
    }
    const Common& c = std::get<Common>(common);
    // Any wave other than bending or torsion is read as a plate, so a new kind of wave needs its
    // own branch here.
    auto member = options.wave == Wave::Bending   ? ReadBending(c)
                  : options.wave == Wave::Torsion ? ReadTorsion(c)
                                                  : ReadPlate(c);
    if (auto* error = std::get_if<std::string>(&member)) {
        return std::move(*error);
    }
    WaveRequest request{std::move(std::get<WaveMember>(member)), {}};
    if (Error error = ReadFrequencies(options.response, request.frequencies)) {
        return *error;
    }
    request.frequencies.quantity = ReadQuantity(options);
    return request;
}
