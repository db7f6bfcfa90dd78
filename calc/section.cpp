#include "calc/section.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

bool PositiveAndFinite(double value) {
    return value > 0 && std::isfinite(value);
}

bool AbsentOrPositive(const std::optional<double>& value) {
    return !value || PositiveAndFinite(*value);
}

// Saint-Venant's series for a rectangle with sides long >= short:
// J_T = long short^3 (1/3 - 64/pi^5 (short/long) sum over odd n of
// tanh(n pi long / (2 short)) / n^5). Its terms fall as n^-5: 30 leave less than
// 1e-12 of the sum.
double RectangleTorsionConstant(double width, double height) {
    const double longSide = std::max(width, height), shortSide = std::min(width, height);
    const double aspect = longSide / shortSide;
    double sum = 0;
    for (int n = 59; n >= 1; n -= 2) {  // smallest terms first
        const double n5 = std::pow(n, 5);
        sum += std::tanh(n * pi * aspect * 0.5) / n5;
    }
    const double factor = 1.0 / 3.0 - 64.0 / std::pow(pi, 5) / aspect * sum;
    return factor * longSide * std::pow(shortSide, 3);
}

// Cowper's coefficient for a hollow circle with m = inner / outer diameter:
// 6 (1 + nu) (1 + m^2)^2 / ((7 + 6 nu) (1 + m^2)^2 + (20 + 12 nu) m^2). It is the
// solid round's 6 (1 + nu) / (7 + 6 nu) at m = 0 and the thin tube's
// 2 (1 + nu) / (4 + 3 nu) as m tends to 1.
ShearCoefficient TubeShearCoefficient(double ratio) {
    const double m2 = ratio * ratio, s = (1 + m2) * (1 + m2);
    return {6 * s, 6 * s, 7 * s + 20 * m2, 6 * s + 12 * m2};
}

}  // namespace

std::optional<Section> RoundSection(double diameter) {
    if (!PositiveAndFinite(diameter)) {
        return std::nullopt;
    }
    const double d2 = diameter * diameter, polar = pi * d2 * d2 / 32;
    return Section{pi * d2 / 4, polar / 2, polar,
                   polar,       diameter,  ShearCoefficient{6, 6, 7, 6}};
}

std::optional<Section> TubeSection(double outerDiameter, double wall) {
    if (!PositiveAndFinite(outerDiameter) || !PositiveAndFinite(wall) ||
        !(wall < outerDiameter / 2)) {
        return std::nullopt;
    }
    const double inner = outerDiameter - 2 * wall;
    const double o2 = outerDiameter * outerDiameter, i2 = inner * inner;
    const double polar = pi * (o2 * o2 - i2 * i2) / 32;
    return Section{pi * (o2 - i2) / 4,
                   polar / 2,
                   polar,
                   polar,
                   outerDiameter,
                   TubeShearCoefficient(inner / outerDiameter)};
}

std::optional<Section> RectangleSection(double width, double height) {
    if (!PositiveAndFinite(width) || !PositiveAndFinite(height)) {
        return std::nullopt;
    }
    const double area = width * height;
    return Section{area,
                   area * height * height / 12,
                   RectangleTorsionConstant(width, height),
                   area * (width * width + height * height) / 12,
                   height,
                   ShearCoefficient{10, 10, 12, 11}};
}

std::optional<Section> TypedSection(const TypedSectionInputs& in) {
    const bool shearValid =
        !in.shearCoefficient ||
        (PositiveAndFinite(*in.shearCoefficient) && *in.shearCoefficient <= 1);
    if (!PositiveAndFinite(in.area) || !PositiveAndFinite(in.secondMoment) ||
        !AbsentOrPositive(in.torsionConstant) || !AbsentOrPositive(in.polarMoment) ||
        !AbsentOrPositive(in.height) || !shearValid) {
        return std::nullopt;
    }
    std::optional<ShearCoefficient> shear;
    if (in.shearCoefficient) {
        shear = ShearCoefficient{*in.shearCoefficient, 0, 1, 0};
    }
    return Section{in.area,        in.secondMoment, in.torsionConstant,
                   in.polarMoment, in.height,       shear};
}
