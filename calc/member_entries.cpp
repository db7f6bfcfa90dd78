/*
 * Settles a member's Poisson's ratio and shear modulus from the library and the user's entries,
 * with the shear modulus in psi or the reason there is none.
 */
#include "calc/member_entries.h"

namespace {

double InPsi(double modulus, UnitSystem unit) {
    return unit == UnitSystem::UsCustomary ? modulus : modulus * kPsiPerPa;
}

}  // namespace

bool PoissonIsValid(double poisson) {
    return poisson >= 0 && poisson < 0.5;
}

MemberElasticity MemberElasticityOf(std::optional<MaterialId> material, double modulusPsi,
                                    UnitSystem modulusUnit,
                                    const MemberEntries& entries) {
    const Material* library = material ? LibraryMaterial(*material) : nullptr;
    MemberElasticity elasticity;
    elasticity.poisson = library ? std::optional(library->poisson) : entries.poisson;
    // The order of these branches is the rule. A laminate without a typed modulus stops at
    // LaminateNeedsTyped even when the entry was unusable, and for Other an unusable entry is
    // reported rather than hidden behind a modulus derived from Poisson's ratio.
    if (library && !library->laminate) {
        elasticity.shearModulusPsi = IsotropicShearModulus(modulusPsi, library->poisson);
    } else if (entries.shearModulus) {
        elasticity.shearModulusPsi = InPsi(*entries.shearModulus, modulusUnit);
    } else if (library) {
        elasticity.shearModulusMissing = ShearModulusMissing::LaminateNeedsTyped;
    } else if (entries.shearModulusUnusable) {
        elasticity.shearModulusMissing = ShearModulusMissing::Unusable;
    } else if (elasticity.poisson) {
        elasticity.shearModulusPsi =
            IsotropicShearModulus(modulusPsi, *elasticity.poisson);
    } else {
        elasticity.shearModulusMissing = ShearModulusMissing::NeedsPoissonOrTyped;
    }
    return elasticity;
}
