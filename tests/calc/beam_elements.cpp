/*
 * Finds the impedance at a driven point of a beam by finite elements. Stiffness minus w^2 times
 * mass is assembled into a band matrix, the supports are applied, and a unit load is solved for;
 * the impedance is one over the velocity it causes. Each node has two unknowns, deflection at 2 *
 * node and slope at 2 * node + 1, and assembly, supports and load all rely on that numbering.
 */
#include "tests/calc/beam_elements.h"

#include <numbers>
#include <vector>

#include "tests/calc/band_solve.h"

namespace {

using Complex = std::complex<double>;
constexpr Complex kJ{0.0, 1.0};

// Adds a 4x4 element matrix over the nodes e and e + 1.
void AddElement(BandMatrix& matrix, int e, const Complex (&element)[4][4]) {
    // Element 1 fills rows 2 to 5 and element 2 rows 4 to 7, so their contributions add up at the
    // shared node.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            matrix.Add(2 * e + i, 2 * e + j, element[i][j]);
        }
    }
}

void ApplySupport(BandMatrix& matrix, int node, Support support) {
    const bool fixDeflection = support == Support::Pinned || support == Support::Clamped;
    const bool fixSlope = support == Support::Guided || support == Support::Clamped;
    if (fixDeflection) {
        matrix.Fix(2 * node);
    }
    if (fixSlope) {
        matrix.Fix(2 * node + 1);
    }
}

BandMatrix HermiteDynamicStiffness(const HermiteBeam& beam, double w) {
    const double h = beam.length / beam.elements;
    const Complex b = beam.rigidity / (h * h * h);
    // Already holds w^2, so the element below is stiffness minus w^2 times mass.
    const double m = beam.massPerLength * h / 420 * w * w;
    const double stiffness[4][4] = {{12, 6 * h, -12, 6 * h},
                                    {6 * h, 4 * h * h, -6 * h, 2 * h * h},
                                    {-12, -6 * h, 12, -6 * h},
                                    {6 * h, 2 * h * h, -6 * h, 4 * h * h}};
    const double mass[4][4] = {{156, 22 * h, 54, -13 * h},
                               {22 * h, 4 * h * h, 13 * h, -3 * h * h},
                               {54, 13 * h, 156, -22 * h},
                               {-13 * h, -3 * h * h, -22 * h, 4 * h * h}};
    Complex element[4][4];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            element[i][j] = b * stiffness[i][j] - m * mass[i][j];
        }
    }
    // An element couples four consecutive unknowns, so no entry lies more than 3 off the diagonal.
    BandMatrix matrix(2 * (beam.elements + 1), 3);
    for (int e = 0; e < beam.elements; ++e) {
        AddElement(matrix, e, element);
    }
    // Supports come after assembly, or later elements would undo the cleared rows.
    ApplySupport(matrix, 0, beam.left);
    ApplySupport(matrix, beam.elements, beam.right);
    return matrix;
}

// The driven degree of freedom's velocity for a unit load on it.
Complex UnitLoadVelocity(BandMatrix matrix, int size, int dof, double w) {
    std::vector<Complex> load(static_cast<std::size_t>(size));
    load[static_cast<std::size_t>(dof)] = 1;
    // Velocity is jw times displacement. The matrix is taken by value because Solve destroys it.
    return kJ * w * matrix.Solve(std::move(load))[static_cast<std::size_t>(dof)];
}

Complex HermiteImpedance(const HermiteBeam& beam, double frequency, int dof) {
    const double w = 2 * std::numbers::pi * frequency;
    // The frequency must not be 0, and the driven unknown must not be held by a support: its
    // equation would read x = 1, giving 1 / (jw) for any beam.
    return 1.0 / UnitLoadVelocity(HermiteDynamicStiffness(beam, w),
                                  2 * (beam.elements + 1), dof, w);
}

}  // namespace

std::complex<double> HermiteForceImpedance(const HermiteBeam& beam, double frequency,
                                           int node) {
    return HermiteImpedance(beam, frequency, 2 * node);
}

std::complex<double> HermiteMomentImpedance(const HermiteBeam& beam, double frequency,
                                            int node) {
    return HermiteImpedance(beam, frequency, 2 * node + 1);
}

// Element degrees of freedom (w1, psi1, w2, psi2); the shear strain at the middle is
// (w2 - w1) / h - (psi1 + psi2) / 2.
std::complex<double> TimoshenkoGuidedEndImpedance(const TimoshenkoElements& beam,
                                                  double frequency) {
    const double w = 2 * std::numbers::pi * frequency;
    const double h = beam.length / beam.elements;
    const Complex shear = beam.shearCoefficient * beam.shearModulus * beam.area * h;
    const Complex bending = beam.modulus * beam.secondMoment / h;
    // Taking the shear strain at the middle alone keeps slender elements from locking, that is,
    // from turning far too stiff in bending.
    const double strain[4] = {-1 / h, -0.5, 1 / h, -0.5};
    const double translation = beam.density * beam.area * h / 6 * w * w;
    const double rotation = beam.density * beam.secondMoment * h / 6 * w * w;
    Complex element[4][4];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            element[i][j] = shear * strain[i] * strain[j];
            // Linear shape functions give h / 6 times 2 for a node with itself and 1 between the
            // two nodes.
            const double consistent = (i / 2 == j / 2) ? 2 : 1;
            if (i % 2 == 0 && j % 2 == 0) {
                element[i][j] -= translation * consistent;
            }
            // Bending resists only a difference between the two slopes, hence plus on the diagonal
            // and minus off it.
            if (i % 2 == 1 && j % 2 == 1) {
                const double sign = (i == j) ? 1 : -1;
                element[i][j] += bending * sign - rotation * consistent;
            }
        }
    }
    BandMatrix matrix(2 * (beam.elements + 1), 3);
    for (int e = 0; e < beam.elements; ++e) {
        AddElement(matrix, e, element);
    }
    // Holds the slope at node 0 and leaves its deflection, unknown 0, free to be driven. The far
    // end has no support.
    ApplySupport(matrix, 0, Support::Guided);
    return 1.0 / UnitLoadVelocity(std::move(matrix), 2 * (beam.elements + 1), 0, w);
}
