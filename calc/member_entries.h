#pragma once

#include <optional>

#include "calc/materials.h"
#include "calc/section.h"
#include "calc/units.h"

// A Poisson's ratio the models take: from 0 (no lateral contraction, and no thin-bar
// limit) to below 0.5. A negative one would put the thin-bar limit below 0 Hz.
bool PoissonIsValid(double poisson);

// What the user gives for a beam or shaft beyond the calculator's material and area:
// the waves window's entries, shared with every window that draws a member.
struct MemberEntries {
    enum class SectionState { CalculatorsArea, Given, Unusable };
    SectionState sectionState = SectionState::CalculatorsArea;
    std::optional<Section> inches;  // where Given: the section in inches
    std::optional<double> poisson;  // typed (used for Other only); none if empty/unusable
    bool poissonUnusable = false;   // typed but not a usable ratio
    std::optional<double> shearModulus;  // typed, in the calculator's modulus unit
    bool shearModulusUnusable = false;   // typed but not usable

    friend bool operator==(const MemberEntries&, const MemberEntries&) = default;
};

// Why a member has no shear modulus: a laminate's must be typed; Other's typed one
// cannot be used, or Other has neither it nor Poisson's ratio to derive it from.
enum class ShearModulusMissing {
    None,
    LaminateNeedsTyped,
    Unusable,
    NeedsPoissonOrTyped
};
struct MemberElasticity {
    std::optional<double> poisson;  // the library's, or Other's typed
    std::optional<double> shearModulusPsi;
    ShearModulusMissing shearModulusMissing = ShearModulusMissing::None;
};

// For the calculator's material (none: no usable selection, taken as Other), its
// modulus in psi and the unit the user types moduli in: a library material's own
// Poisson's ratio, whatever was typed, and a metal's G = E / (2 (1 + nu)); a
// laminate's typed G; Other's typed ratio and G, or G from its ratio.
MemberElasticity MemberElasticityOf(std::optional<MaterialId> material, double modulusPsi,
                                    UnitSystem modulusUnit, const MemberEntries& entries);
