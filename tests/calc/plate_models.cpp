/*
 * Computes the point mobility, velocity per unit force, of a thin plate in bending by two
 * numerical models. The square plate driven at its center is a double sine series with a closed
 * form for each term. The strip driven at its edge is a single sine series across the width, where
 * each term is solved by a line of beam-like elements running away from the edge. Loss enters both
 * as a complex stiffness, and the bending wavenumber only sets where the series stop and how long
 * the line is.
 */
#include "tests/calc/plate_models.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

using Complex = std::complex<double>;
using Block = std::array<std::array<Complex, 2>, 2>;
using Element = std::array<std::array<Complex, 4>, 4>;

// Bending stiffness per unit width, E (1 + i loss) h^3 / (12 (1 - nu^2)). The positive imaginary
// part goes with the factor +i w by which the mobilities turn deflection into velocity.
Complex Stiffness(const ModelPlate& plate) {
    const double h = plate.thickness, nu = plate.poissonRatio;
    return plate.modulus * Complex(1, plate.lossFactor) * h * h * h /
           (12 * (1 - nu * nu));
}

double Omega(double frequency) {
    return 2 * std::numbers::pi * frequency;
}

// The fourth root of w^2 m'' / |D|, real even with loss because the magnitude is taken. Four times
// the frequency doubles it.
double BendingWavenumber(const ModelPlate& plate, double frequency) {
    const double w = Omega(frequency);
    return std::pow(
        w * w * plate.massDensity * plate.thickness / std::abs(Stiffness(plate)), 0.25);
}

// The Hermite shape functions on an element of length h at xi in [0, 1]: values and
// their first and second derivatives along y.
struct Shapes {
    // Entries run deflection and slope at xi = 0, then deflection and slope at xi = 1. Part relies
    // on this order when offsets 0 and 2 pick a node.
    std::array<double, 4> value, slope, curvature;
};

// The factor h on the second and fourth functions makes their unknowns true slopes dY/dy, and each
// derivative along y divides by h once more.
Shapes HermiteAt(double xi, double h) {
    return {{1 - 3 * xi * xi + 2 * xi * xi * xi, h * (xi - 2 * xi * xi + xi * xi * xi),
             3 * xi * xi - 2 * xi * xi * xi, h * (xi * xi * xi - xi * xi)},
            {(-6 * xi + 6 * xi * xi) / h, 1 - 4 * xi + 3 * xi * xi,
             (6 * xi - 6 * xi * xi) / h, 3 * xi * xi - 2 * xi},
            {(-6 + 12 * xi) / (h * h), (-4 + 6 * xi) / h, (6 - 12 * xi) / (h * h),
             (6 * xi - 2) / h}};
}

// K - w^2 M of one element for the term of wavenumber kappa along x, by 4-point
// Gauss: the energy density (Y'' - kappa^2 Y)^2 + 2 (1 - nu) kappa^2 (Y Y'' + Y'^2)
// of w = sin(kappa x) Y(y), and the kinetic m'' Y^2.
Element ElementMatrix(const ModelPlate& plate, double kappa, double w, double h) {
    // Points and weights are for [0, 1], so the weights sum to 1. Four points are exact to degree
    // 7, and the highest product here, of two cubics, has degree 6.
    constexpr std::array<double, 4> kPoint{0.06943184420297371, 0.33000947820757187,
                                           0.66999052179242813, 0.93056815579702629};
    constexpr std::array<double, 4> kWeight{0.17392742256872693, 0.32607257743127307,
                                            0.32607257743127307, 0.17392742256872693};
    const Complex b = Stiffness(plate);
    const double k2 = kappa * kappa, twist = (1 - plate.poissonRatio) * k2;
    const double mass = plate.massDensity * plate.thickness;
    Element e{};
    for (std::size_t g = 0; g < 4; ++g) {
        const Shapes s = HermiteAt(kPoint[g], h);
        for (std::size_t i = 0; i < 4; ++i) {
            for (std::size_t j = 0; j < 4; ++j) {
                const double bend = (s.curvature[i] - k2 * s.value[i]) *
                                    (s.curvature[j] - k2 * s.value[j]);
                // The symmetric two-function form of Y Y'' + Y'^2. For i = j it is already twice
                // that expression, which is why twist carries no factor 2.
                const double cross = s.value[i] * s.curvature[j] +
                                     s.curvature[i] * s.value[j] +
                                     2 * s.slope[i] * s.slope[j];
                e[i][j] +=
                    kWeight[g] * h *
                    (b * (bend + twist * cross) - w * w * mass * s.value[i] * s.value[j]);
            }
        }
    }
    return e;
}

Block Part(const Element& e, std::size_t row, std::size_t column) {
    return {{{e[row][column], e[row][column + 1]},
             {e[row + 1][column], e[row + 1][column + 1]}}};
}

// The determinant must not be zero; it is not checked.
Block Inverse(const Block& a) {
    const Complex det = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    return {{{a[1][1] / det, -a[0][1] / det}, {-a[1][0] / det, a[0][0] / det}}};
}

// own - coupling * inverse * coupling^T
Block Reduced(const Block& own, const Block& coupling, const Block& inverse) {
    Block out = own;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            for (int p = 0; p < 2; ++p) {
                for (int q = 0; q < 2; ++q) {
                    // The second coupling is indexed [j][q], a plain transpose without
                    // conjugation, since the element matrix is symmetric but, with loss, not
                    // Hermitian.
                    out[i][j] -= coupling[i][p] * inverse[p][q] * coupling[j][q];
                }
            }
        }
    }
    return out;
}

// The edge node's deflection for a unit generalized force on it: the line of
// elements condensed onto its first node from the far (free) end.
Complex EdgeCompliance(const ModelPlate& plate, double kappa, double w, double k) {
    constexpr int kElements = 800;
    // Below 3 k the line is 150 / k long, about 24 bending wavelengths, with some 33 elements in
    // each. Above it the motion dies away at least as fast as exp(-0.94 kappa y), so 50 / kappa
    // brings it down to about exp(-47) at the far end.
    const double length = kappa < 3 * k ? 150 / k : 50 / kappa;
    const Element e = ElementMatrix(plate, kappa, w, length / kElements);
    const Block first = Part(e, 0, 0), second = Part(e, 2, 2), coupling = Part(e, 0, 2);
    // An inner node belongs to two elements, so its own block is the sum of one's first-node part
    // and the other's second-node part.
    Block inner = first;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            inner[i][j] += second[i][j];
        }
    }
    Block condensed = second;
    // Starts from the free end, whose node has one element's share only, and folds each node into
    // the next one nearer the edge. Node 0 also has a single element and so takes first, not
    // inner.
    for (int node = kElements - 1; node >= 0; --node) {
        condensed = Reduced(node == 0 ? first : inner, coupling, Inverse(condensed));
    }
    // The first entry of the inverse is deflection under force with no moment applied, so the edge
    // is free to turn.
    return Inverse(condensed)[0][0];
}

}  // namespace

std::complex<double> ModalCenterMobility(const ModelPlate& plate, double frequency,
                                         double cutoff) {
    const double w = Omega(frequency), a = plate.width;
    const double mass = plate.massDensity * plate.thickness;
    const Complex b = Stiffness(plate);
    const double top =
        cutoff * BendingWavenumber(plate, frequency) * a / std::numbers::pi;
    Complex sum = 0;
    // Even orders have a node line through the center and add nothing; odd ones have a squared
    // sine of 1 there. With top = 5 the pairs kept are (1,1), (1,3), (3,1) and (3,3).
    for (int m = 1; m <= top; m += 2) {
        for (int n = 1; m * m + n * n <= top * top; n += 2) {
            const double k2 = (m * m + n * n) * std::pow(std::numbers::pi / a, 2);
            sum += 1.0 / (b * k2 * k2 - w * w * mass);
        }
    }
    // The squared mode shape integrates to a^2 / 4 over the plate, hence 4 / a^2.
    return Complex(0, w) * 4.0 / (a * a) * sum;
}

std::complex<double> StripEdgeMobility(const ModelPlate& plate, double frequency,
                                       double cutoff) {
    const double w = Omega(frequency), a = plate.width;
    const double k = BendingWavenumber(plate, frequency);
    Complex deflection = 0;
    for (int m = 1; m * std::numbers::pi / a <= cutoff * k; m += 2) {
        // The squared sine integrates to a / 2 across the width, hence 2 / a, and is 1 at the
        // middle, where the force acts. Each term condenses a whole line of elements, so the time
        // grows with the cutoff.
        deflection += 2 / a * EdgeCompliance(plate, m * std::numbers::pi / a, w, k);
    }
    return Complex(0, w) * deflection;
}
