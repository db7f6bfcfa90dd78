/*
 * Loads and saves the response window's inputs as one named group of kept entries. Both directions
 * use the same table, so an entry added there is written and read back alike.
 */
#include "response/response_settings.h"

#include <QWidget>

#include "calc/finite_bar.h"
#include "widgets/kept_settings.h"

namespace {

// Names up to "scale" match object names set in ResponseWindow::buildInputs, so change both
// together.
const KeptEntry kKept[] = {{"length", LengthIsValid},
                           {"lengthUnit"},
                           {"lossFactor", LossFactorIsValid},
                           {"ends"},
                           {"beamEnds"},
                           {"wave"},
                           {"from", FrequencyIsValid},
                           {"to", FrequencyIsValid},
                           {"impedanceUnit"},
                           {"points"},
                           {"quantity"},
                           {"scale"},
                           {"pngScale"}};

const QString kGroup = QStringLiteral("response");

}  // namespace

bool LoadResponseSettings(QWidget& window) {
    return LoadKeptEntries(window, kGroup, kKept);
}

void SaveResponseSettings(const QWidget& window) {
    SaveKeptEntries(window, kGroup, kKept);
}
