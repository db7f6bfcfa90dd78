#pragma once

#include <QString>
#include <QStringList>

#include "calc/finite_bar.h"
#include "calc/results.h"
#include "widgets/chart_export.h"

// What a saved chart shows, in lines above it: the material and its modulus and
// density as the calculator read them, the section, the bar's length, loss factor and
// ends, and the wave.
QStringList ResponseCaption(const RecalcInput& input, const RecalcResult& result,
                            const BarShape& shape);

// The name the save dialog offers, from the inputs: "aluminum-40in-free-response.png".
QString SuggestedResponseName(const RecalcInput& input, const BarShape& shape,
                              ChartExport::Format format);
