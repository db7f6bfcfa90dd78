#pragma once

#include <vector>

#include "calc/peaks.h"
#include "response/chart_member.h"

// The stretches of the log axis, evenly spaced, in each of which the curve is exact at
// the highest antiresonance and the lowest resonance of each drive: about a column of
// pixels each, so that the curve's top and bottom there are the peaks'.
inline constexpr int kCurveColumns = 1024;

// The frequencies a curve is drawn through: an even log grid of `gridPoints` over the
// range, and the frequencies of `peaks` (ChartPeaks') exactly, so that the curve
// reaches each peak's |Z|. Where there are no more than `gridPoints` peaks, points on
// both sides of each out to several times its width, so that a peak a thousandth of
// its frequency wide is drawn whole. At most gridPoints + max(23 gridPoints,
// 4 kCurveColumns) points; sorted, from `from` to `to`.
std::vector<double> CurveFrequencies(const ChartMember& member, double from, double to,
                                     int gridPoints, const std::vector<Peak>& peaks);

// CurveFrequencies' for a member that scales, in its unit frequency: its grid the
// points e^(i logStep) between `from` and `to` for whole i, and both ends, so that the
// same points serve after a keystroke scales the member; logStep is the even grid's.
std::vector<double> LatticeCurveFrequencies(double lossFactor, double from, double to,
                                            double logStep, int gridPoints,
                                            const std::vector<Peak>& peaks);

// The peaks a chart of the member from `from` to `to` is exact at, in order of
// frequency: all of them where at most 4 kCurveColumns lie in the range, else in each
// stretch the lowest of each drive and kind, which stands furthest out there (with
// loss an antiresonance falls and a resonance rises as frequency grows). The work is
// bounded however many peaks the range holds. `lowest`, where given, are the range's
// lowest peaks as MemberPeaksIn gives them, more than 4 kCurveColumns of them where
// the range holds more: the peak table's, which need no second search.
std::vector<Peak> ChartPeaks(const ChartMember& member, double from, double to,
                             const std::vector<Peak>* lowest = nullptr);
