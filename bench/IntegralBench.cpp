// Our integrand and integral against the bare x87 instruction sequence, so that the
// cost of the range test, the overflow checks and the control-word guard shows as a
// ratio, and the integral on one thread against all cores. "per_eval" is the time per
// integrand evaluation the bare loop makes (so, for Integrate, per node of all passes,
// whether its value is evaluated or taken from the previous pass).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "computation/bare/BareIntegrand.h"
#include "computation/Integral.h"

namespace {

std::int64_t Evaluations(int Km) { return (std::int64_t{1} << (Km + 1)) - Km; }

void SetPerEval(benchmark::State& state, std::int64_t evaluations) {
  state.counters["per_eval"] = benchmark::Counter(
      double(evaluations), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <double (*F)(double)>
void Evaluate(benchmark::State& state) {
  constexpr int kPoints = 1024;
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) benchmark::DoNotOptimize(F(i * (1.0 / kPoints)));
  }
  SetPerEval(state, kPoints);
}

// The limits: [0, 1], where every node of a pass is again a node of the next, and
// [0.1, 0.7], where hardly any is.
struct Limits {
  double C, D;
};
constexpr Limits kLimits[] = {{0.0, 1.0}, {0.1, 0.7}};

// Arguments: Km, threads (1: sequential, 0: one per core), limits (an index into
// kLimits), reuse (1: values taken from the previous pass where the nodes coincide).
void BM_Integrate(benchmark::State& state) {
  const int Km = int(state.range(0));
  const Limits limits = kLimits[state.range(2)];
  rgr::IntegrationControl control;
  control.threads = int(state.range(1));
  control.reuse = state.range(3) != 0;
  for (auto _ : state) {
    double I = 0.0;
    int NotFound = 0, FoundPass = 0;
    rgr::Integrate(Km, I, NotFound, limits.C, limits.D, 0.0, FoundPass, control);
    benchmark::DoNotOptimize(I);
  }
  SetPerEval(state, Evaluations(Km));
}

// Arguments: Km, limits.
void BM_BareIntegrate(benchmark::State& state) {
  const int Km = int(state.range(0));
  const Limits limits = kLimits[state.range(1)];
  for (auto _ : state) benchmark::DoNotOptimize(rgr::bare::Integrate(Km, limits.C, limits.D));
  SetPerEval(state, Evaluations(Km));
}

BENCHMARK(Evaluate<rgr::Integrand>)->Name("BM_Integrand");
BENCHMARK(Evaluate<rgr::bare::Integrand>)->Name("BM_BareIntegrand");
BENCHMARK(BM_Integrate)
    ->ArgNames({"Km", "threads", "limits", "reuse"})
    ->ArgsProduct({{22}, {1, 0}, {0, 1}, {1, 0}})
    ->Args({20, 1, 0, 1})
    ->Args({20, 0, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BareIntegrate)->ArgNames({"Km", "limits"})->ArgsProduct({{22}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
