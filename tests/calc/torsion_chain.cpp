#include "tests/calc/torsion_chain.h"

#include <numbers>
#include <vector>

namespace {

using Complex = std::complex<double>;

// (K - w^2 J) theta = M for a unit moment at disc `driven` of discs 0 to
// `segments`, either end disc held or free, by elimination of the tridiagonal
// system; the disc at a free end has half the inertia of an inner one.
Complex DrivenImpedance(const ChainShaft& shaft, double frequency, int segments,
                        int driven, bool holdFirst, bool holdLast) {
    const double h = shaft.length / segments;
    const double inertia = shaft.massDensity * shaft.polarMoment * h;
    const Complex spring =
        shaft.shearModulus * shaft.torsionConstant * Complex(1, shaft.lossFactor) / h;
    const double w = 2 * std::numbers::pi * frequency;
    const int first = holdFirst ? 1 : 0;
    const int last = holdLast ? segments - 1 : segments;
    const int n = last - first + 1;
    std::vector<Complex> diagonal(n), moment(n);
    for (int disc = first; disc <= last; ++disc) {
        const bool end = disc == 0 || disc == segments;
        diagonal[disc - first] =
            (end ? 1.0 : 2.0) * spring - w * w * inertia * (end ? 0.5 : 1.0);
    }
    moment[driven - first] = 1.0;
    for (int i = 1; i < n; ++i) {
        const Complex ratio = -spring / diagonal[i - 1];
        diagonal[i] += ratio * spring;
        moment[i] -= ratio * moment[i - 1];
    }
    std::vector<Complex> angle(n);
    angle[n - 1] = moment[n - 1] / diagonal[n - 1];
    for (int i = n - 2; i >= 0; --i) {
        angle[i] = (moment[i] + spring * angle[i + 1]) / diagonal[i];
    }
    return 1.0 / (Complex(0, w) * angle[driven - first]);
}

}  // namespace

std::complex<double> ChainMomentImpedanceAtEdge(const ChainShaft& shaft, double frequency,
                                                int segments) {
    return DrivenImpedance(shaft, frequency, segments, 0, false, shaft.fixedEnds);
}

std::complex<double> ChainMomentImpedanceAtCenter(const ChainShaft& shaft,
                                                  double frequency, int segments) {
    const int even = segments + segments % 2;
    return DrivenImpedance(shaft, frequency, even, even / 2, shaft.fixedEnds,
                           shaft.fixedEnds);
}
