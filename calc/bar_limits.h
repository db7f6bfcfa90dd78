#pragma once

#include <optional>

// Where a bar's numbers hold. Frequencies in Hz; a speed in a length unit per second
// and lengths in the same unit.

// The thin-bar speed holds while Love's lateral inertia changes it by less than this.
inline constexpr double kThinBarSpeedTolerance = 0.01;

// Love's rod, E A u'' + rho nu^2 I_p u''''(t, t, x, x) = rho A u''(t, t): the speed
// c = c0 / sqrt(1 + (nu k r_p)^2), or c^2 = c0^2 - (nu r_p w)^2 at a frequency, falls
// by kThinBarSpeedTolerance at f = c0 sqrt(1 - (1 - tol)^2) / (2 pi nu r_p), with r_p
// the polar radius of gyration sqrt(I_p / A). Nothing for nu = 0, where the
// correction vanishes.
std::optional<double> ThinBarValidBelow(double speed, double poissonRatio,
                                        double polarRadiusOfGyration);

// A typed area taken as a round bar of that area: r_p = sqrt(A / (2 pi)).
double RoundPolarRadiusOfGyration(double area);

// A finite bar's (or shaft's) |Z| tends to the infinite bar's lossless number
// within this, for a force at the center or at an end.
inline constexpr double kSafeTolerance = 0.1;

// The frequencies above which |Z| of a finite bar of `length` with either ends
// stays within kSafeTolerance of the infinite bar's lossless number, at the center
// and at an end. From the bar's tan formula: with s = sqrt(1 + j eta), a = |s| and
// q = exp(-2 j k L / s), both ends give |Z / Z0| = a |1 -+ q| / |1 +- q|, between
// a (1 - |q|) / (1 + |q|) and a (1 + |q|) / (1 - |q|) as q turns, |q| falling with
// frequency. Safe once |q| <= r = min((1 + tol - a) / (1 + tol + a),
// (a - 1 + tol) / (a + 1 - tol)): k L >= a ln(1 / r) / (2 sin(arg(s))), about
// eta k L >= 3.04; the center is two ends of L / 2, twice the frequency. Nothing
// where no frequency is safe: without loss, or once a >= 1 + tol (eta >= 0.68).
struct SafeAbove {
    std::optional<double> center, edge;
};
SafeAbove FiniteSafeAbove(double speed, double length, double lossFactor);
