#pragma once

#include <functional>
#include <optional>

// Where a smooth function (a |Z|^2 with loss) is least, or with `greatest` greatest,
// between lo and hi: the zero of its slope, taken as a central difference over a
// step a millionth of `width` (the peak's half width, about), where the curvature
// alone sets the difference. Nothing where the slope does not change sign between lo
// and hi (no extremum there). Nothing here keeps or writes state.
std::optional<double> ExtremumBetween(const std::function<double(double)>& squared,
                                      double lo, double hi, double width, bool greatest);
