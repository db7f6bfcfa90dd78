/*
 * Keeps the waves window's entries between runs. One table names the widgets and the limits their
 * numbers must meet, and both functions pass on that same table and group, so that what is saved
 * is what is looked for at the next start.
 */
#include "waves/waves_settings.h"

#include <QWidget>
#include <cmath>

#include "calc/finite_bar.h"
#include "calc/member_entries.h"
#include "widgets/kept_settings.h"

namespace {

// The limits the window reads its boxes with.
bool Positive(double value) {
    // Infinity is above 0 too, hence the second test.
    return value > 0 && std::isfinite(value);
}
bool ShearCoefficientIsValid(double value) {
    return value > 0 && value <= 1;
}
// A section's boxes start blank, and may be kept so.
constexpr bool kBlank = true;
// The names are the object names the window gives its boxes: a box renamed there must be renamed
// here. The two lists carry no limit; frequency and thickness go without kBlank.
const KeptEntry kKept[] = {{"sectionKind"},
                           {"lengthUnit"},
                           {"diameter", Positive, kBlank},
                           {"outerDiameter", Positive, kBlank},
                           {"wall", Positive, kBlank},
                           {"width", Positive, kBlank},
                           {"height", Positive, kBlank},
                           {"typedArea", Positive, kBlank},
                           {"typedSecondMoment", Positive, kBlank},
                           {"typedTorsionConstant", Positive, kBlank},
                           {"typedPolarMoment", Positive, kBlank},
                           {"typedHeight", Positive, kBlank},
                           {"typedShearCoefficient", ShearCoefficientIsValid, kBlank},
                           {"frequency", FrequencyIsValid},
                           {"thickness", Positive},
                           {"poisson", PoissonIsValid, kBlank, true},
                           {"shearModulus", Positive, kBlank, true}};

const QString kGroup = QStringLiteral("waves");

}  // namespace

void LoadWavesSettings(QWidget& window) {
    LoadKeptEntries(window, kGroup, kKept);
}

void SaveWavesSettings(const QWidget& window) {
    SaveKeptEntries(window, kGroup, kKept);
}
