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

}  // namespace

QStringList ResponseCaption(const RecalcInput& input, const RecalcResult& result,
                            const BarShape& shape) {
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
    const QString ends = shape.ends == BarEnds::Fixed
                             ? QCoreApplication::translate("ResponseCaption", "fixed")
                             : QCoreApplication::translate("ResponseCaption", "free");
    return {
        QCoreApplication::translate("ResponseCaption", "%1: E = %2, ρ = %3")
            .arg(material, modulus, density),
        QCoreApplication::translate("ResponseCaption",
                                    "Section: area %1; length %2 %3; η = %4; ends %5")
            .arg(area, Number(shape.length), LengthUnitName(shape.lengthUnit),
                 Number(shape.lossFactor), ends),
        QCoreApplication::translate(
            "ResponseCaption", "Wave: longitudinal, force at the center and at the end")};
}

QString SuggestedResponseName(const RecalcInput& input, const BarShape& shape,
                              ChartExport::Format format) {
    // The English name in lower case and ASCII, as file names go between programs.
    QString material = QString::fromLatin1(NameOf(input.material)).toLower();
    material.replace(QLatin1Char(' '), QLatin1Char('-'));
    if (material.isEmpty()) {
        material = QStringLiteral("bar");  // no material chosen
    }
    const QString unit = shape.lengthUnit == LengthUnit::Centimetre
                             ? QStringLiteral("cm")
                             : QStringLiteral("in");
    const QString ends =
        shape.ends == BarEnds::Fixed ? QStringLiteral("fixed") : QStringLiteral("free");
    const QString suffix = format == ChartExport::Format::Png   ? QStringLiteral("png")
                           : format == ChartExport::Format::Svg ? QStringLiteral("svg")
                                                                : QStringLiteral("csv");
    return QStringLiteral("%1-%2%3-%4-response.%5")
        .arg(material, Number(shape.length), unit, ends, suffix);
}
