/*
 * Turns the calculator's inputs, its result and the chart's member into text: three caption lines
 * for a saved chart and a file name for the save dialog. Both build on the same helpers for
 * numbers, material and ends. The caption takes the translated words and the file name the English
 * ones, so that a name stays the same in another language. The functions keep no state between
 * calls.
 */
#include "response/response_caption.h"

#include <QCoreApplication>

#include "calc/materials.h"
#include "calc/number_text.h"
#include "calc/units.h"

namespace {

// Numbers in every language as the calculator writes them in its boxes.
QString Number(double value) {
    return QString::fromStdString(ShortestText(value));
}

// The material's English name; empty where none is chosen.
const char* NameOf(std::optional<MaterialId> material) {
    return material ? MaterialName(*material) : "";
}

QString LengthUnitName(LengthUnit unit) {
    return unit == LengthUnit::Centimetre ? QStringLiteral("cm") : QStringLiteral("inch");
}

// The ends' English name (a file name's) or shown one.
QString EndsName(const BarShape& shape, const CaptionWave& wave, bool shown) {
    if (wave.wave == MemberWave::Bending) {
        // The order must match the numeric values of BeamEnds, which index the array below. The
        // macro just marks the words for the translation tools; the lookup happens in translate().
        const char* names[] = {QT_TRANSLATE_NOOP("ResponseCaption", "free"),
                               QT_TRANSLATE_NOOP("ResponseCaption", "pinned"),
                               QT_TRANSLATE_NOOP("ResponseCaption", "clamped")};
        const char* name = names[static_cast<int>(wave.beamEnds)];
        return shown ? QCoreApplication::translate("ResponseCaption", name)
                     : QString::fromLatin1(name);
    }
    // A bar and a shaft share these two kinds of ends, and whatever isn't Fixed reads as free.
    const char* name = shape.ends == BarEnds::Fixed
                           ? QT_TRANSLATE_NOOP("ResponseCaption", "fixed")
                           : QT_TRANSLATE_NOOP("ResponseCaption", "free");
    return shown ? QCoreApplication::translate("ResponseCaption", name)
                 : QString::fromLatin1(name);
}

// A beam's or a shaft's section as the waves window gives it, in inches.
QString SectionText(const Section& inches) {
    QString text = QStringLiteral("A = %1 in², I = %2 in⁴")
                       .arg(Number(inches.area), Number(inches.secondMoment));
    // The torsion constant and the polar moment are optional, and one can be there without the
    // other: a section with neither ends after I.
    if (inches.torsionConstant) {
        text += QStringLiteral(", J_T = %1 in⁴").arg(Number(*inches.torsionConstant));
    }
    if (inches.polarMoment) {
        text += QStringLiteral(", I_p = %1 in⁴").arg(Number(*inches.polarMoment));
    }
    return text;
}

// Longitudinal is the fallback here, so a new kind of wave would be captioned as longitudinal
// until it gets a branch of its own.
QString WaveLine(MemberWave wave) {
    return wave == MemberWave::Bending
               ? QCoreApplication::translate(
                     "ResponseCaption",
                     "Wave: bending, force at the center and at the end")
           : wave == MemberWave::Torsion
               ? QCoreApplication::translate(
                     "ResponseCaption",
                     "Wave: torsion, moment at the center and at the end")
               : QCoreApplication::translate(
                     "ResponseCaption",
                     "Wave: longitudinal, force at the center and at the end");
}

}  // namespace

QStringList ResponseCaption(const RecalcInput& input, const RecalcResult& result,
                            const BarShape& shape, const CaptionWave& wave) {
    // The modulus and the density have separate unit choices, so one caption may give pascals
    // beside lbm/in³. The unit tables must hold the SI name at index 1 and the other at index 0.
    const bool pascals = input.modulusUnit == UnitSystem::Si;
    const bool kilograms = input.densityUnit == UnitSystem::Si;
    const QString material =
        QCoreApplication::translate("Materials", NameOf(input.material));
    const QString modulus =
        Number(pascals ? result.read.modulusPa : result.read.modulusPsi) +
        QLatin1Char(' ') + QLatin1String(kModulusUnits[pascals ? 1 : 0]);
    const QString density =
        Number(kilograms ? result.read.densityKgM3 : result.read.densityLbmIn3) +
        QLatin1Char(' ') + QLatin1String(kDensityUnits[kilograms ? 1 : 0]);
    const QString area = Number(input.area) + QLatin1Char(' ') +
                         QLatin1String(kAreaUnits[ListIndex(input.areaUnit)]);
    const QString ends = EndsName(shape, wave, true);
    const QString length = Number(shape.length);
    // A beam or a shaft without a section in `wave` falls back to the calculator's area. One arg()
    // call with all the strings fills the places in a single pass, so a percent sign inside a
    // value isn't taken for a place.
    const QString section =
        wave.wave == MemberWave::Longitudinal || !wave.inches
            ? QCoreApplication::translate(
                  "ResponseCaption", "Section: area %1; length %2 %3; η = %4; ends %5")
                  .arg(area, length, LengthUnitName(shape.lengthUnit),
                       Number(shape.lossFactor), ends)
            : QCoreApplication::translate(
                  "ResponseCaption",
                  "Section (Waves window): %1; length %2 %3; η = %4; ends %5")
                  .arg(SectionText(*wave.inches), length,
                       LengthUnitName(shape.lengthUnit), Number(shape.lossFactor), ends);
    return {QCoreApplication::translate("ResponseCaption", "%1: E = %2, ρ = %3")
                .arg(material, modulus, density),
            section, WaveLine(wave.wave)};
}

// Joins the parts with hyphens: a material named "Cast Iron", 50 cm long with fixed ends, in
// torsion and saved as SVG, gives "cast-iron-50cm-fixed-torsion-response.svg".
QString SuggestedResponseName(const RecalcInput& input, const BarShape& shape,
                              ChartExport::Format format, const CaptionWave& wave) {
    // The English name in lower case and ASCII, as file names go between programs.
    QString material = QString::fromLatin1(NameOf(input.material)).toLower();
    material.replace(QLatin1Char(' '), QLatin1Char('-'));
    if (material.isEmpty()) {
        material = QStringLiteral("bar");  // no material chosen
    }
    const QString unit = shape.lengthUnit == LengthUnit::Centimetre
                             ? QStringLiteral("cm")
                             : QStringLiteral("in");
    // The ends come before the wave, and a longitudinal wave adds no word of its own.
    const QString ends = EndsName(shape, wave, false) +
                         (wave.wave == MemberWave::Bending   ? QStringLiteral("-bending")
                          : wave.wave == MemberWave::Torsion ? QStringLiteral("-torsion")
                                                             : QString());
    // Any format but PNG and SVG gets the csv suffix.
    const QString suffix = format == ChartExport::Format::Png   ? QStringLiteral("png")
                           : format == ChartExport::Format::Svg ? QStringLiteral("svg")
                                                                : QStringLiteral("csv");
    return QStringLiteral("%1-%2%3-%4-response.%5")
        .arg(material, Number(shape.length), unit, ends, suffix);
}
