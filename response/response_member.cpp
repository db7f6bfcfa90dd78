/*
 * Turns the calculator's entries and result into what the chart needs for bending or torsion: a
 * wave member with its frequency limits, or a sentence on what is missing. ResponseMemberOf first
 * turns away a section that cannot carry the wave, then finds the elasticity and the length in
 * inches and has a beam or a shaft built. That order matters, since the builders read the
 * section's values without checking them again. ChartMemberOf converts a finished member to the
 * form the chart takes.
 */
#include "response/response_member.h"

#include <QCoreApplication>

#include "calc/materials.h"
#include "calc/text/printf_format.h"
#include "calc/timoshenko.h"
#include "calc/torsion.h"
#include "calc/units.h"

namespace {

// "12.3 kHz": three digits, as an engineer reads a limit.
QString FrequencyWords(double hz) {
    return hz >= 1000 ? QString::fromStdString(Sprintf("%.3g kHz", hz / 1000))
                      : QString::fromStdString(Sprintf("%.3g Hz", hz));
}

// Why the section cannot carry the wave, or nothing where it can.
QString SectionProblem(MemberWave wave, const MemberEntries& entries) {
    // Tested first and for both waves, so that a mistyped section is reported as such and not as
    // one still to be chosen.
    if (entries.sectionState == MemberEntries::SectionState::Unusable) {
        return QCoreApplication::translate(
            "ResponseMember",
            "The section typed in the Waves window cannot be used: mend it there "
            "(Ctrl+B).");
    }
    const bool given = entries.sectionState == MemberEntries::SectionState::Given;
    if (wave == MemberWave::Bending && !given) {
        return QCoreApplication::translate(
            "ResponseMember",
            "Bending needs the section's second moment I, which the calculator's "
            "area does not give: choose a section in the Waves window (Ctrl+B).");
    }
    // The inches are read only once the section is known to be given. Passing this test is what
    // lets ShaftMember dereference both constants unchecked.
    if (wave == MemberWave::Torsion &&
        !(given && entries.inches->torsionConstant && entries.inches->polarMoment)) {
        return QCoreApplication::translate(
            "ResponseMember",
            "Torsion needs the section's torsion constant J_T and polar moment "
            "I_p: choose or type a section with them in the Waves window (Ctrl+B).");
    }
    return {};
}

// Returns a phrase, not a sentence: it starts in lower case and has no full stop, because the
// callers set it in place of %1 after a colon and before their own stop.
QString ShearModulusProblem(ShearModulusMissing missing) {
    switch (missing) {
        case ShearModulusMissing::LaminateNeedsTyped:
            return QCoreApplication::translate(
                "ResponseMember",
                "a laminate's shear modulus is not E/(2(1+ν)): type it in the "
                "Waves window (Ctrl+B)");
        case ShearModulusMissing::Unusable:
            return QCoreApplication::translate(
                "ResponseMember",
                "the shear modulus typed in the Waves window cannot be used: mend "
                "it there (Ctrl+B)");
        case ShearModulusMissing::NeedsPoissonOrTyped:
            return QCoreApplication::translate(
                "ResponseMember",
                "type Poisson's ratio or the shear modulus in the Waves window "
                "(Ctrl+B)");
        // None yields an empty phrase; the callers ask only when the shear modulus is absent.
        // Without a default label a compiler can warn of a new enumerator left out here.
        case ShearModulusMissing::None:
            break;
    }
    return {};
}

// Euler-Bernoulli's limit, as the shell writes it; or why it is not known.
std::optional<double> AddBeamLimit(ResponseMember& out, const RecalcResult& result,
                                   const MemberElasticity& elasticity,
                                   const Section& inches) {
    std::optional<double> limit;
    QString missing;
    // The checks run in the order in which the limit needs its inputs, and only the first gap is
    // named. With both the shear modulus and Poisson's ratio absent, the user reads of the modulus
    // first.
    if (!elasticity.shearModulusPsi) {
        missing = ShearModulusProblem(elasticity.shearModulusMissing);
    } else if (!elasticity.poisson) {
        missing = QCoreApplication::translate(
            "ResponseMember", "type Poisson's ratio in the Waves window (Ctrl+B)");
    } else {
        limit =
            EulerBernoulliLimitHz(result.read.modulusPsi, *elasticity.shearModulusPsi,
                                  result.read.densityLbmIn3, *elasticity.poisson, inches);
        if (!limit) {
            missing = QCoreApplication::translate(
                "ResponseMember",
                "give the section's height and shear coefficient in the Waves "
                "window (Ctrl+B)");
        }
    }
    // Either the limit and its reason are set, or the note is. An unknown limit does not stop the
    // beam from being drawn, so it goes to the note and not to the message.
    if (limit) {
        out.limits.validBelowHz = limit;
        out.limits.reason =
            QCoreApplication::translate(
                "ResponseMember", "Euler–Bernoulli: shear and rotary inertia above %1")
                .arg(FrequencyWords(*limit));
    } else {
        out.note = QCoreApplication::translate(
                       "ResponseMember",
                       "Where Euler–Bernoulli's beam stops holding is not shown: %1.")
                       .arg(missing);
    }
    return limit;
}

ResponseMember BeamMember(const RecalcResult& result, const MemberElasticity& elasticity,
                          const Section& inches, double length, double loss,
                          BeamEnds ends) {
    ResponseMember out;
    const std::optional<double> limit = AddBeamLimit(out, result, elasticity, inches);
    const BendingMember beam(
        *BendingBeamOf(result.read.modulusPsi, result.read.densityLbmIn3, inches, loss),
        limit, length, ends);
    // Center first, then edge, the order in which the chart hands over its two drive colours.
    out.limits.safeAboveHz = {beam.centerSafeAboveHz, beam.edgeSafeAboveHz};
    out.wave = beam;
    return out;
}

ResponseMember ShaftMember(const RecalcInput& input, const RecalcResult& result,
                           const MemberElasticity& elasticity, const Section& inches,
                           double length, double loss, BarEnds ends) {
    ResponseMember out;
    // Unlike a beam's unknown limit, this ends the work: the shaft's stiffness needs the modulus,
    // so only the message is filled in.
    if (!elasticity.shearModulusPsi) {
        const bool laminate =
            elasticity.shearModulusMissing == ShearModulusMissing::LaminateNeedsTyped;
        // The sentence that names the laminate needs a material to name. Without one, the general
        // sentence takes the laminate's phrase from ShearModulusProblem.
        out.message =
            laminate && input.material
                ? QCoreApplication::translate(
                      "ResponseMember",
                      "Torsion needs %1's shear modulus, which is not E/(2(1+ν)) for a "
                      "laminate: type it in the Waves window (Ctrl+B).")
                      .arg(QCoreApplication::translate("Materials",
                                                       MaterialName(*input.material)))
                : QCoreApplication::translate("ResponseMember",
                                              "Torsion needs the shear modulus: %1.")
                      .arg(ShearModulusProblem(elasticity.shearModulusMissing));
        return out;
    }
    TorsionMember shaft;
    shaft.shaft = {{*inches.torsionConstant, *inches.polarMoment},
                   *elasticity.shearModulusPsi,
                   result.read.densityLbmIn3,
                   loss};
    shaft.length = length;
    shaft.ends = ends;
    const SafeAbove safe = FiniteShaftSafeAbove(shaft.shaft, length);
    out.limits.safeAboveHz = {safe.center, safe.edge};
    out.wave = shaft;
    return out;
}

}  // namespace

double LengthInches(double length, LengthUnit unit) {
    // A length of 254 cm becomes 100 in; a length in any other unit is taken to be in inches
    // already.
    return unit == LengthUnit::Centimetre ? length * (kMPerCm * IN_PER_M) : length;
}

// The wave has to be Bending or Torsion, because whatever is not Bending is built as a shaft.
ResponseMember ResponseMemberOf(MemberWave wave, const RecalcInput& input,
                                const RecalcResult& result, const MemberEntries& entries,
                                const BarShape& shape, BeamEnds beamEnds) {
    if (const QString problem = SectionProblem(wave, entries); !problem.isEmpty()) {
        ResponseMember out;
        out.message = problem;
        return out;
    }
    const MemberElasticity elasticity = MemberElasticityOf(
        input.material, result.read.modulusPsi, input.modulusUnit, entries);
    const double length = LengthInches(shape.length, shape.lengthUnit);
    // Each wave has its own kind of ends: a beam takes beamEnds and ignores shape.ends, a shaft
    // the reverse.
    return wave == MemberWave::Bending
               ? BeamMember(result, elasticity, *entries.inches, length, shape.lossFactor,
                            beamEnds)
               : ShaftMember(input, result, elasticity, *entries.inches, length,
                             shape.lossFactor, shape.ends);
}

ChartMember ChartMemberOf(const WaveMember& member) {
    if (const auto* beam = std::get_if<BendingMember>(&member)) {
        return ChartMember(beam->worked);
    }
    // std::get throws if the member holds neither a beam nor a shaft. The shaft's length is an
    // optional that must be set, as ShaftMember does.
    const auto& shaft = std::get<TorsionMember>(member);
    return ChartMember(FiniteShaft(shaft.shaft, *shaft.length, shaft.ends),
                       MemberWave::Torsion);
}
