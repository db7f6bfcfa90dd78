#pragma once

#include <optional>

// A beam's or shaft's cross-section, in one length unit throughout (area in it
// squared, the moments in it to the fourth). Nothing here keeps or writes state.

// Cowper's shear coefficient of a section as a function of Poisson's ratio nu:
// (a + b nu) / (c + d nu). A typed coefficient is {kappa, 0, 1, 0}.
struct ShearCoefficient {
    double a, b, c, d;
    double At(double poisson) const { return (a + b * poisson) / (c + d * poisson); }
    friend bool operator==(const ShearCoefficient&, const ShearCoefficient&) = default;
};

struct Section {
    double area;
    double secondMoment;                    // I about the neutral axis of bending
    std::optional<double> torsionConstant;  // Saint-Venant's J_T
    std::optional<double> polarMoment;      // I_p about the centroid
    std::optional<double> height;           // in the plane of bending
    std::optional<ShearCoefficient> shear;  // for Timoshenko's beam
    friend bool operator==(const Section&, const Section&) = default;
};

// Each is nothing where a dimension is not positive and finite, or a tube's wall is
// not less than its outer radius.
std::optional<Section> RoundSection(double diameter);
std::optional<Section> TubeSection(double outerDiameter, double wall);
// Width b along the neutral axis, height h in the plane of bending: I = b h^3 / 12.
std::optional<Section> RectangleSection(double width, double height);

// A section the user types: area and I, and what else is known of it. A typed shear
// coefficient lies in (0, 1].
struct TypedSectionInputs {
    double area = 0;
    double secondMoment = 0;
    std::optional<double> torsionConstant, polarMoment, height, shearCoefficient;
};
std::optional<Section> TypedSection(const TypedSectionInputs& inputs);
