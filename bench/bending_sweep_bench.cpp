// A sweep of 10 000 frequencies through calc, against a floor loop of the same closed
// form written plainly, with no small-argument series, no care for overflow and no
// check of the result:
//   bar: a lossy bar of 40 in with free ends, both drives, Z = j Z0' tan(k'l),
//        l = L / 2 twice at the center;
//   beam: a force at the center of a lossy clamped-clamped beam,
//        Z = -2 j m' c_B (T + H) / (-(1 - 1 / (cos cosh))) at k L / 2;
//   beam_rows: the shell's whole row of that beam at each frequency.
// "bending_sweep_bench" times each with Google Benchmark; "bending_sweep_bench
// SWEEP REPEATS" (bar, bar_floor, bar_lean_floor, beam, beam_floor, beam_rows) runs one
// sweep REPEATS times with callgrind counting only those
// (CALLGRIND_START/STOP_INSTRUMENTATION).
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

#include "calc/bending.h"
#include "calc/finite_bar.h"
#include "calc/results.h"
#include "calc/wave_rows.h"

namespace {

using Complex = std::complex<double>;

constexpr long kCount = 10000;
constexpr double kLength = 40;

const BendingBeam& Beam() {
    static const BendingBeam beam = *BendingBeamOf(3e7, 0.285, *RoundSection(1), 0.01);
    return beam;
}

// Aluminum, 1 in^2, a bar of 40 in with a loss factor of 0.01, as keystroke_bench.
const FiniteBar& Bar() {
    static const FiniteBar bar =
        *FiniteBarOf(ComputeResults({.modulus = 1e7, .density = 0.1, .area = 1}),
                     {kLength, LengthUnit::Inch, 0.01, BarEnds::Free});
    return bar;
}

double Frequency(long i) {
    return SweepFrequency(10, 100000, kCount, i);
}

// Both drives in one unit, as the response window and quenlix-calc ask for them.
[[gnu::noinline]] Complex BarSweep() {
    const FiniteBar& bar = Bar();
    Complex sum;
    for (long i = 0; i < kCount; ++i) {
        const ResponseFactors factors = FactorsAt(bar, Frequency(i));
        sum += *Impedance(bar, factors, Drive::Center, ImpedanceUnit::LbfSecPerIn);
        sum += *Impedance(bar, factors, Drive::Edge, ImpedanceUnit::LbfSecPerIn);
    }
    return sum;
}

[[gnu::noinline]] Complex BarFloorSweep() {
    const FiniteBar& bar = Bar();
    const Complex j(0, 1);
    const Complex root = std::sqrt(Complex(1, bar.lossFactor));
    const double edge = bar.edgeImpedance[0];
    Complex sum;
    for (long i = 0; i < kCount; ++i) {
        const Complex kl =
            2 * std::numbers::pi * Frequency(i) / (bar.speed * root) * kLength;
        sum += 2.0 * j * edge * root * std::tan(0.5 * kl);
        sum += j * edge * root * std::tan(kl);
    }
    return sum;
}

// The bar's floor by hand, with the fewest calls: tan(a + jb) = (sin 2a + j sinh 2b) /
// (cos 2a + cosh 2b), one sine, one cosine and one exponential at each frequency for
// both drives (the edge's angle is twice the center's).
[[gnu::noinline]] Complex BarLeanFloorSweep() {
    const FiniteBar& bar = Bar();
    const Complex scale = Complex(0, bar.edgeImpedance[0]) * bar.lossRoot;
    Complex sum;
    for (long i = 0; i < kCount; ++i) {
        const Complex half =
            std::numbers::pi * Frequency(i) / bar.fundamental * bar.inverseLossRoot;
        const double s2 = std::sin(2 * half.real()), c2 = std::cos(2 * half.real());
        const double e = std::exp(2 * half.imag());
        const double sh2 = 0.5 * (e - 1 / e), ch2 = 0.5 * (e + 1 / e);
        const double s4 = 2 * s2 * c2, c4 = c2 * c2 - s2 * s2;
        const double sh4 = 2 * sh2 * ch2, ch4 = 1 + 2 * sh2 * sh2;
        const double d2 = 1 / (c2 + ch2), d4 = 1 / (c4 + ch4);
        sum += 2.0 * scale * Complex(s2 * d2, sh2 * d2);
        sum += scale * Complex(s4 * d4, sh4 * d4);
    }
    return sum;
}

[[gnu::noinline]] Complex BeamSweep() {
    const FiniteBeam beam = FiniteBeamOf(Beam(), kLength, BeamEnds::Clamped);
    Complex sum;
    for (long i = 0; i < kCount; ++i) {
        sum += *FiniteBeamForceImpedance(beam, BeamDrive::Center, Frequency(i));
    }
    return sum;
}

[[gnu::noinline]] Complex BeamFloorSweep() {
    const BendingBeam& beam = Beam();
    const Complex j(0, 1);
    const Complex root = std::pow(Complex(1, beam.lossFactor), -0.25);
    const double scale = std::sqrt(std::sqrt(beam.massPerLength / beam.rigidity));
    Complex sum;
    for (long i = 0; i < kCount; ++i) {
        const double w = 2 * std::numbers::pi * Frequency(i);
        const Complex k = std::sqrt(w) * scale * root;
        const Complex x = k * (0.5 * kLength);
        const Complex receptance =
            -(1.0 - 1.0 / (std::cos(x) * std::cosh(x))) / (std::tan(x) + std::tanh(x));
        sum += 2.0 * -j * (beam.massPerLength * w / k) / receptance;
    }
    return sum;
}

// The shell's rows of a clamped-clamped beam of 40 in: both finite force impedances,
// the infinite beam's moment impedances, the wave and the limits at each frequency.
[[gnu::noinline]] Complex BeamRowsSweep() {
    const BendingMember member(Beam(), std::nullopt, kLength, BeamEnds::Clamped);
    std::vector<std::optional<double>> values;
    Complex sum;
    for (long i = 0; i < kCount; ++i) {
        WaveRowAt(member, Frequency(i), values);
        sum += values[6].value_or(0);
    }
    return sum;
}

struct Sweep {
    const char* name;
    Complex (*run)();
};
constexpr Sweep kSweeps[] = {{"bar", BarSweep},
                             {"bar_floor", BarFloorSweep},
                             {"bar_lean_floor", BarLeanFloorSweep},
                             {"beam", BeamSweep},
                             {"beam_floor", BeamFloorSweep},
                             {"beam_rows", BeamRowsSweep}};

void Timed(benchmark::State& state, Complex (*run)()) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(run());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

int CountedUnderCallgrind(const char* name, int repeats) {
    for (const Sweep& sweep : kSweeps) {
        if (std::strcmp(sweep.name, name) == 0) {
            benchmark::DoNotOptimize(sweep.run());  // warm: statics built, pages in
            CALLGRIND_START_INSTRUMENTATION;
            for (int i = 0; i < repeats; ++i) {
                benchmark::DoNotOptimize(sweep.run());
            }
            CALLGRIND_STOP_INSTRUMENTATION;
            return 0;
        }
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && argv[1][0] != '-') {
        return CountedUnderCallgrind(argv[1], std::atoi(argv[2]));
    }
    for (const Sweep& sweep : kSweeps) {
        benchmark::RegisterBenchmark(sweep.name, Timed, sweep.run)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
