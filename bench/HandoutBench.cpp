// Variants for a teacher, each checked by a run of its own: how many a second, for a
// class and for the most that can be asked for at once.
#include <benchmark/benchmark.h>

#include "classwork/handout/MakeVariants.h"

namespace {

void BM_MakeVariants(benchmark::State& state) {
  const int count = int(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(rgr::MakeVariants(count, 20240901, u','));
  state.counters["variants_per_s"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_MakeVariants)->ArgName("count")->Arg(30)->Arg(rgr::kMostVariants)->Unit(benchmark::kMillisecond);

}  // namespace
