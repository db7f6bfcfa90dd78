/*
 * Checks the closed-form impedance of an infinite Timoshenko beam, and the frequency up to which
 * Euler-Bernoulli theory is accepted, against a finite element reference. One helper turns a
 * section into the beam's constants and another runs the elements on them, so both sides of a
 * comparison share the same input. The later tests express the limit as a wavelength in section
 * heights and check which section data it needs.
 */
#include "calc/timoshenko.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/bending.h"
#include "calc/materials.h"
#include "calc/units.h"
#include "tests/calc/beam_elements.h"
#include "tests/case_name.h"

namespace {

using Complex = std::complex<double>;

constexpr double kModulus = 1e7, kDensity = 0.1, kPoisson = 0.3;
const double kShearModulus = IsotropicShearModulus(kModulus, kPoisson);

// Density is converted to lbf sec^2 units here, while BendingBeamOf and EulerBernoulliLimitHz are
// given kDensity as it stands. Both moduli carry the same loss factor. The section must have a
// shear coefficient, since it is dereferenced unchecked.
TimoshenkoBeam Beam(const Section& s, double lossFactor) {
    return {kDensity * kLbfSec2PerLbmIn,
            s.area,
            s.secondMoment,
            kModulus * Complex(1, lossFactor),
            kShearModulus * Complex(1, lossFactor),
            s.shear->At(kPoisson)};
}

// An infinite beam as twice the guided end of a long lossy half, each mesh at least
// 60 elements to the bending wavelength; two meshes extrapolated, as the elements'
// error falls as h^2.
Complex Elements(const TimoshenkoBeam& beam, const BendingBeam& euler, double f) {
    // The length makes the wave decay by e^-40 along the half, so the far end does not matter.
    // This needs a loss above zero, or the length would be infinite. At loss 0.2 it comes to about
    // 130 wavelengths and some 7,700 elements; a smaller loss needs proportionally more.
    const Complex k = BendingWavenumber(euler, f);
    const double length = 40 / -k.imag();
    const int elements =
        static_cast<int>(std::ceil(length * k.real() / (2 * std::numbers::pi) * 60));
    TimoshenkoElements model{beam.density, beam.area,         beam.secondMoment,
                             beam.modulus, beam.shearModulus, beam.shearCoefficient,
                             length,       elements};
    const Complex coarse = TimoshenkoGuidedEndImpedance(model, f);
    model.elements *= 2;
    const Complex fine = TimoshenkoGuidedEndImpedance(model, f);
    // Halving the element length quarters the error, so errors of 4e and e cancel in (4 fine -
    // coarse) / 3. The factor 2 is there because each half of the infinite beam takes half the
    // force.
    return 2.0 * (4.0 * fine - coarse) / 3.0;
}

// k_B r from 0.05 to 0.6, r = h / sqrt(12), below the second wave's cutoff; loss 0.2.
TEST(TimoshenkoInfiniteBeam, AgreesWithTimoshenkoElements) {
    const Section square = *RectangleSection(1, 1);
    const TimoshenkoBeam beam = Beam(square, 0.2);
    const BendingBeam euler = *BendingBeamOf(kModulus, kDensity, square, 0.2);
    double worst = 0;
    for (const double kr : {0.05, 0.15, 0.3, 0.6}) {
        const double k = kr * std::sqrt(12.0);
        // Inverts k^4 = w^2 m / B for the frequency. With height 1, k r = 0.3 gives k = 1.039.
        const double f = k * k * std::sqrt(euler.rigidity / euler.massPerLength) /
                         (2 * std::numbers::pi);
        const Complex want = Elements(beam, euler, f);
        const double error =
            std::abs(TimoshenkoInfiniteBeamForceImpedance(beam, f) - want) /
            std::abs(want);
        worst = std::max(worst, error);
        EXPECT_LT(error, 1e-4) << "k r " << kr;
    }
}

// At the limit the elements (loss 0.01) depart 5 % from Euler-Bernoulli; at 0.8 of it
// less, at 1.25 of it more.
TEST(EulerBernoulliLimit, IsWhereTheElementsDepartFivePercent) {
    const Section square = *RectangleSection(1, 1);
    const double limit =
        *EulerBernoulliLimitHz(kModulus, kShearModulus, kDensity, kPoisson, square);
    const TimoshenkoBeam beam = Beam(square, 0.01);
    const BendingBeam euler = *BendingBeamOf(kModulus, kDensity, square, 0.01);
    // The difference is taken between complex values, so a shift in phase counts as well as one in
    // magnitude.
    const auto departure = [&](double f) {
        return std::abs(InfiniteBeamForceImpedance(euler, f) / Elements(beam, euler, f) -
                        1.0);
    };
    EXPECT_NEAR(departure(limit), 0.05, 1e-3);
    EXPECT_LT(departure(0.8 * limit), 0.05);
    EXPECT_GT(departure(1.25 * limit), 0.05);
}

struct LimitCase {
    const char* name;
    Section section;
    double wavelengthsPerHeight;
};

// By its name: gtest would print the bytes, padding and all.
void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class EulerBernoulliLimitTable : public ::testing::TestWithParam<LimitCase> {};

// The bending wavelength at the limit in heights of the section, at nu = 0.3.
TEST_P(EulerBernoulliLimitTable, IsAFixedNumberOfHeights) {
    const LimitCase& c = GetParam();
    const double limit =
        *EulerBernoulliLimitHz(kModulus, kShearModulus, kDensity, kPoisson, c.section);
    const BendingBeam beam = *BendingBeamOf(kModulus, kDensity, c.section, 0);
    const double heights = BendingWaveAt(beam, limit).wavelength / *c.section.height;
    EXPECT_NEAR(heights, c.wavelengthsPerHeight, 0.05);
}

// The ratio rises with the radius of gyration over the height: 0.25 for the round, 0.29 for the
// rectangle and about 0.34 for this tube. For the rectangle, 11.6 heights of 2 in is a wavelength
// of 23.2 in.
INSTANTIATE_TEST_SUITE_P(
    Sections, EulerBernoulliLimitTable,
    ::testing::Values(LimitCase{"Rectangle", *RectangleSection(1, 2), 11.6},
                      LimitCase{"Round", *RoundSection(2), 9.8},
                      LimitCase{"ThinTube", *TubeSection(2, 0.1), 17.4}),
    CaseName());

// Area and second moment are enough for TypedSection to succeed, but the limit stays empty until
// both other values are given; the middle check shows that height alone does not suffice.
TEST(EulerBernoulliLimit, NeedsATypedSectionsHeightAndShearCoefficient) {
    TypedSectionInputs in;
    in.area = 1;
    in.secondMoment = 1.0 / 12;
    EXPECT_FALSE(EulerBernoulliLimitHz(kModulus, kShearModulus, kDensity, kPoisson,
                                       *TypedSection(in)));
    in.height = 1;
    EXPECT_FALSE(EulerBernoulliLimitHz(kModulus, kShearModulus, kDensity, kPoisson,
                                       *TypedSection(in)));
    in.shearCoefficient = 0.85;
    EXPECT_TRUE(EulerBernoulliLimitHz(kModulus, kShearModulus, kDensity, kPoisson,
                                      *TypedSection(in)));
}

}  // namespace
