// A finite beam's driving point impedance over 10 000 frequencies (a force at the
// center of a lossy clamped-clamped beam), through calc's function against a floor:
// the same closed form, Z = -2 j m' c_B (T + H) / (-(1 - 1 / (cos cosh))) at k L / 2,
// written plainly with no small-argument series and no check of the result.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "calc/bending.h"
#include "calc/finite_bar.h"

namespace {

constexpr long kCount = 10000;
constexpr double kLength = 40;

const BendingBeam& Beam() {
    static const BendingBeam beam = *BendingBeamOf(3e7, 0.285, *RoundSection(1), 0.01);
    return beam;
}

void BM_FiniteBeamSweep(benchmark::State& state) {
    const BendingBeam& beam = Beam();
    for (auto _ : state) {
        std::complex<double> sum;
        for (long i = 0; i < kCount; ++i) {
            const double f = SweepFrequency(10, 100000, kCount, i);
            sum += *FiniteBeamForceImpedance(beam, kLength, BeamEnds::Clamped,
                                             BeamDrive::Center, f);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FiniteBeamSweep);

void BM_FloorLoop(benchmark::State& state) {
    const BendingBeam& beam = Beam();
    const std::complex<double> j(0, 1);
    const std::complex<double> root =
        std::pow(std::complex<double>(1, beam.lossFactor), -0.25);
    const double scale = std::sqrt(std::sqrt(beam.massPerLength / beam.rigidity));
    for (auto _ : state) {
        std::complex<double> sum;
        for (long i = 0; i < kCount; ++i) {
            const double f = SweepFrequency(10, 100000, kCount, i);
            const double w = 2 * std::numbers::pi * f;
            const std::complex<double> k = std::sqrt(w) * scale * root;
            const std::complex<double> x = k * (0.5 * kLength);
            const std::complex<double> receptance =
                -(1.0 - 1.0 / (std::cos(x) * std::cosh(x))) /
                (std::tan(x) + std::tanh(x));
            sum += 2.0 * -j * (beam.massPerLength * w / k) / receptance;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FloorLoop);

}  // namespace

BENCHMARK_MAIN();
