#pragma once

#include <QString>
#include <QStringList>

#include "calc/bending.h"
#include "calc/finite_bar.h"
#include "calc/results.h"
#include "calc/section.h"
#include "widgets/chart_export.h"

#include "response/chart_member.h"

// The wave a chart is drawn for: a bar's, or a beam's or a shaft's on the waves
// window's section (inches) with a beam's own ends.
struct CaptionWave {
    MemberWave wave = MemberWave::Longitudinal;
    BeamEnds beamEnds = BeamEnds::Free;
    std::optional<Section> inches;
};

// What a saved chart shows, in lines above it: the material and its modulus and
// density as the calculator read them, the section, the member's length, loss factor
// and ends, and the wave.
QStringList ResponseCaption(const RecalcInput& input, const RecalcResult& result,
                            const BarShape& shape, const CaptionWave& wave = {});

// The name the save dialog offers, from the inputs: "aluminum-40in-free-response.png",
// "steel-40in-clamped-bending-response.png".
QString SuggestedResponseName(const RecalcInput& input, const BarShape& shape,
                              ChartExport::Format format, const CaptionWave& wave = {});
