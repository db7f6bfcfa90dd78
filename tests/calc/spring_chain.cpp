/*
 * Solves a bar cut into point masses and complex springs for the force over velocity at one driven
 * node. Both public functions only choose the driven node and which ends are held; the shared
 * solver assembles and eliminates one tridiagonal system per call, so the cost grows linearly with
 * the segments.
 */
#include "tests/calc/spring_chain.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Complex = std::complex<double>;

// Force over velocity at node `driven` of nodes 0 to `segments`, either end node held
// or free, by Gaussian elimination of the tridiagonal system (K - w^2 M) u = F for a
// unit force at the driven node.
Complex DrivenImpedance(const ChainBar& bar, double frequency, int segments, int driven,
                        bool holdFirst, bool holdLast) {
    const double h = bar.length / segments;
    const double massPerLength = bar.edgeImpedance / bar.speed;  // rho A
    const Complex spring = bar.edgeImpedance * bar.speed * Complex(1, bar.lossFactor) / h;
    const double w = 2 * std::numbers::pi * frequency;
    // A held node does not move, so its row is dropped and vectors are indexed by node - first: 4
    // segments with both ends held leave nodes 1 to 3, n = 3. The driven node must be among those
    // left.
    const int first = holdFirst ? 1 : 0;
    const int last = holdLast ? segments - 1 : segments;
    const int n = last - first + 1;
    std::vector<Complex> diagonal(n), force(n);
    for (int node = first; node <= last; ++node) {
        const bool end = node == 0 || node == segments;
        const double mass = massPerLength * h * (end ? 0.5 : 1.0);
        diagonal[node - first] = (end ? 1.0 : 2.0) * spring - w * w * mass;
    }
    force[driven - first] = 1.0;
    const Complex off = -spring;
    for (int i = 1; i < n; ++i) {
        const Complex ratio = off / diagonal[i - 1];
        diagonal[i] -= ratio * off;
        force[i] -= ratio * force[i - 1];
    }
    std::vector<Complex> u(n);
    u[n - 1] = force[n - 1] / diagonal[n - 1];
    for (int i = n - 2; i >= 0; --i) {
        u[i] = (force[i] - off * u[i + 1]) / diagonal[i];
    }
    const Complex velocity = Complex(0, w) * u[driven - first];
    return 1.0 / velocity;
}

}  // namespace

std::complex<double> ChainImpedanceAtEnd(const ChainBar& bar, double frequency,
                                         int segments) {
    return DrivenImpedance(bar, frequency, segments, 0, false, bar.fixedEnds);
}

std::complex<double> ChainImpedanceAtCenter(const ChainBar& bar, double frequency,
                                            int segments) {
    // An odd count has no node at mid-length, so 5 segments become 6, driven at node 3.
    const int even = segments + segments % 2;
    return DrivenImpedance(bar, frequency, even, even / 2, bar.fixedEnds, bar.fixedEnds);
}
