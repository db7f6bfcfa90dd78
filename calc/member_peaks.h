#pragma once

#include <cstddef>
#include <vector>

#include "calc/peaks.h"
#include "calc/wave_rows.h"

// The peaks of a finite beam or shaft (a member with a length) from `from` to `to`,
// the lowest `maxCount` of them, as BeamPeaks and BarPeaks give them; none for an
// infinite member or a plate.
std::vector<Peak> MemberPeaks(const WaveMember& member, double from, double to,
                              std::size_t maxCount);

// Whether its impedances are a moment's (a shaft).
bool PeaksAreMoments(const WaveMember& member);
