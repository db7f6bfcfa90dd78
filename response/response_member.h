#pragma once

#include <QString>
#include <optional>

#include "calc/bending.h"
#include "calc/finite_bar.h"
#include "calc/member_entries.h"
#include "calc/results.h"
#include "calc/wave_rows.h"
#include "response/chart_member.h"
#include "response/model_limits.h"

// A beam or a shaft for the response window: the calculator's material, the section,
// Poisson's ratio and shear modulus shared from the waves window, and the window's
// length, loss factor and ends; as the shell reads the same member.
struct ResponseMember {
    std::optional<WaveMember> wave;  // none: `message` says what is missing, and where
    QString message;
    ModelLimits limits;
    // What the chart lacks though it is drawn (the beam's limit), and where to give it.
    QString note;
    std::optional<ChartMember> chart;  // the window's model of `wave`, or its bar
};

// For a wave other than the longitudinal; `shape`'s ends are a shaft's, `beamEnds` a
// beam's. The calculator's results must hold a speed.
ResponseMember ResponseMemberOf(MemberWave wave, const RecalcInput& input,
                                const RecalcResult& result, const MemberEntries& entries,
                                const BarShape& shape, BeamEnds beamEnds);

// The chart's model of a finite beam or shaft.
ChartMember ChartMemberOf(const WaveMember& member);

// A length in its unit as inches, by the shell's factor.
double LengthInches(double length, LengthUnit unit);
