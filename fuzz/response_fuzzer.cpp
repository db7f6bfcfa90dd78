// The sweep and the chart's sampling and axes for any FROM, TO, length, loss factor
// and ends inside the limits. Each frequency is held against the log scale worked out
// in long double, whose range holds every ratio; the chart's points against its
// bounds; every number of a row finite, its magnitude the hypotenuse of its parts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "calc/finite_bar.h"
#include "calc/response_rows.h"
#include "response/curve_sampling.h"
#include "widgets/log_axes.h"

namespace {

// Aluminum, 1 in^2, as the window computes it.
constexpr double kEdge = 50.89587570345058;    // lbf sec/in
constexpr double kEdgeSi = 8913.588229511197;  // N sec/m
constexpr double kSpeed = 196458.0802153192;   // in/sec
// The chart's grid, and the most points around the peaks: 23 a peak, at most a
// quarter of the grid's peaks for each drive and kind.
constexpr int kGrid = 1000;
constexpr std::size_t kMostCurvePoints = kGrid + 4 * (kGrid / 4) * 23;

void Check(bool holds, const char* what, double value) {
    if (!holds) {
        std::fprintf(stderr, "%s: %.17g\n", what, value);
        std::abort();
    }
}

double Take(const std::uint8_t*& data, std::size_t& size) {
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    return value;
}

long double OnTheLogScale(double from, double to, long double t) {
    const long double low = from;
    return low * std::pow(static_cast<long double>(to) / low, t);
}

void CheckSweep(const std::optional<FiniteBar>& bar, double from, double to, long count) {
    double previous = from;
    const long double rounding = std::numeric_limits<double>::denorm_min() / 2.0L;
    for (long i = 0; i < count; ++i) {
        const double f = SweepFrequency(from, to, count, i);
        Check(f >= previous && f <= to, "a sweep's point out of order or range", f);
        const long double want =
            OnTheLogScale(from, to, static_cast<long double>(i) / (count - 1));
        Check(std::abs(f - want) <= 1e-12L * want + rounding, "off the log scale", f);
        previous = f;
        const ResponseRow row = ResponseRowAt(bar, f);
        for (const std::size_t first : {1u, 4u, 8u, 11u}) {
            if (!row[first] || !row[first + 2]) {
                continue;
            }
            const long double re = *row[first], im = *row[first + 1];
            const long double want = std::sqrt(re * re + im * im);
            Check(std::abs(*row[first + 2] - want) <= 1.2e-16L * want + rounding,
                  "|Z| not the hypotenuse of its parts", *row[first + 2]);
        }
        for (const auto& value : row) {
            Check(!value || std::isfinite(*value), "a number not finite", *value);
        }
    }
}

void CheckChart(const FiniteBar& bar, double from, double to) {
    const std::vector<double> points =
        CurveFrequencies(bar, from, to, kGrid, ChartPeaks(bar, from, to));
    Check(points.size() <= kMostCurvePoints, "more points than the bound", points.size());
    Check(points.front() == from && points.back() == to, "a curve not from end to end",
          points.front());
    double previous = -1;
    for (const double f : points) {
        const double x = LogFraction(f, from, to);
        Check(f >= from && f <= to, "a point outside the range", f);
        Check(x >= -1e-9 && x <= 1 + 1e-9 && x >= previous, "a place off the axis", x);
        previous = x;
    }
    const double logs = std::log10(to) - std::log10(from);
    Check(LogTicks(from, to).size() <= 3 * (static_cast<std::size_t>(logs) + 3),
          "more ticks than decades", logs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double from = Take(data, size), to = Take(data, size);
    const double length = Take(data, size), loss = Take(data, size);
    const long count = 2 + (size > 0 ? data[0] : 0) % 200;
    const bool fixed = size > 1 && (data[1] & 1);
    if (!FrequencyIsValid(from) || !FrequencyIsValid(to) || !(from < to) ||
        !LengthIsValid(length) || !LossFactorIsValid(loss)) {
        return 0;
    }
    const FiniteBar bar(kSpeed, length, loss, fixed ? BarEnds::Fixed : BarEnds::Free,
                        kEdge, kEdgeSi);
    CheckSweep(bar, from, to, count);
    CheckChart(bar, from, to);
    return 0;
}
