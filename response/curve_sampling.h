#pragma once

#include <vector>

#include "calc/finite_bar.h"

// The frequencies a curve is drawn through: an even log grid over the range, and,
// where the bar's resonances and antiresonances stand apart, each of them exactly and
// points on both sides of it out to several times its width, so that a peak a
// thousandth of its frequency wide is drawn whole. Sorted, from `from` to `to`.
std::vector<double> CurveFrequencies(const FiniteBar& bar, double from, double to,
                                     int gridPoints);

// The resonances (or antiresonances) of a drive that lie in [from, to], at most
// `most` of them; empty where there are more than `most`.
std::vector<double> ExtremesIn(const FiniteBar& bar, Drive drive, bool resonances,
                               double from, double to, int most);
