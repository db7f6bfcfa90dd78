#include "tests/calc/love_rod_elements.h"

#include <cmath>
#include <numbers>

namespace {

// The eigenvalues of K - lambda M below lambda: the negative pivots of its
// tridiagonal elimination.
int EigenvaluesBelow(const LoveRod& rod, int elements, double lambda) {
    const double h = rod.length / elements;
    const double lateral =
        rod.massDensity * rod.poissonRatio * rod.poissonRatio * rod.polarMoment / h;
    const double mass = rod.massDensity * rod.area * h / 6;
    const double stiffness = rod.modulus * rod.area / h;
    // Each element adds [s, -s; -s, s] - lambda (m [2, 1; 1, 2] + l [1, -1; -1, 1]).
    const double ownPart = stiffness - lambda * (2 * mass + lateral);
    const double coupling = -stiffness - lambda * (mass - lateral);
    int negative = 0;
    double pivot = ownPart;  // node 0 has one element
    for (int node = 1; node <= elements; ++node) {
        negative += pivot < 0;
        const double own = node == elements ? ownPart : 2 * ownPart;
        pivot = own - coupling * coupling / pivot;
    }
    return negative + (pivot < 0);
}

}  // namespace

double LoveRodNaturalFrequency(const LoveRod& rod, int n, int elements) {
    double low = 0, high = 1;
    while (EigenvaluesBelow(rod, elements, high) < n + 1) {
        high *= 2;
    }
    for (int i = 0; i < 200 && high - low > 1e-14 * high; ++i) {
        const double middle = 0.5 * (low + high);
        (EigenvaluesBelow(rod, elements, middle) < n + 1 ? low : high) = middle;
    }
    return std::sqrt(0.5 * (low + high)) / (2 * std::numbers::pi);
}
