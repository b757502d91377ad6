// The integral on every core the process may use against the machine's limit there: as
// many bare x87 loops at once as there are usable cores, each pinned to a core of its
// own, sharing out the very evaluations the run must make (every node of every pass, or
// where each pass's nodes come back in the next, only the new ones), in equal parts
// and with no order among them: no schedule of that work can do better. Each iteration
// times one of each, so that "of_limit", the limit's time over the run's, is a ratio
// measured in one run on the same machine state; "best_of_limit" the same of the fastest
// iteration of each. bench/limit.sh runs it under taskset
// on one core, two and all.
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "computation/bare/BareIntegrand.h"
#include "computation/Integral.h"
#include "computation/UsableCores.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Case {
  double C, D;
  bool reuse;  // the run may take values from the previous pass
  bool takes;  // and takes every one it had: the limit evaluates only the new nodes
};
// [0.1, 0.7], where hardly any node comes back in the next pass; [0, 1], where every one
// does, taken or evaluated again.
constexpr Case kCases[] = {{0.1, 0.7, true, false}, {0.0, 1.0, true, true}, {0.0, 1.0, false, false}};
constexpr int kKm = 22;

// The CPUs of the process's affinity mask, lowest first, as many as it may keep busy.
std::vector<int> UsableCpus() {
  cpu_set_t mask;
  sched_getaffinity(0, sizeof mask, &mask);
  std::vector<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE && int(cpus.size()) < rgr::UsableCores(); ++cpu)
    if (CPU_ISSET(cpu, &mask)) cpus.push_back(cpu);
  return cpus;
}

// Share `part` of `parts` of the evaluations: of each pass's evaluated nodes, every
// parts-th block of 256, so that each share holds as many of the dearer nodes (the
// cosine's argument reduction grows with x) as the others. The nodes are the passes'
// own, x = C + i*h.
double BareShare(const Case& c, int part, int parts) {
  constexpr long kBlock = 256;
  double sink = 0;
  for (int k = 1; k <= kKm; ++k) {
    const long n = 1L << k;
    const double h = double((static_cast<long double>(c.D) - c.C) / n);
    // Taking the previous pass's values, every pass after the first evaluates only its
    // odd multiples of h.
    const bool halves = c.takes && k > 1;
    const long evaluated = halves ? n / 2 : n - 1;
    for (long first = part * kBlock; first < evaluated; first += parts * kBlock) {
      const long last = std::min(evaluated, first + kBlock);
      for (long j = first; j < last; ++j) {
        const long i = halves ? 2 * j + 1 : j + 1;
        sink += rgr::bare::Integrand(c.C + double(i) * h);
      }
    }
  }
  return sink;
}

// The limit's time: one pinned thread per CPU, started together once all are up.
Clock::duration Limit(const Case& c, const std::vector<int>& cpus) {
  const int parts = int(cpus.size());
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::vector<Clock::time_point> ends(parts);
  std::vector<std::thread> threads;
  for (int part = 0; part < parts; ++part) {
    threads.emplace_back([&, part] {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(cpus[part], &one);
      pthread_setaffinity_np(pthread_self(), sizeof one, &one);
      ready.fetch_add(1);
      while (!go.load(std::memory_order_acquire)) std::this_thread::yield();
      benchmark::DoNotOptimize(BareShare(c, part, parts));
      ends[part] = Clock::now();
    });
  }
  while (ready.load() < parts) std::this_thread::yield();
  const Clock::time_point start = Clock::now();
  go.store(true, std::memory_order_release);
  for (std::thread& t : threads) t.join();
  Clock::time_point end = start;
  for (const Clock::time_point& e : ends) end = std::max(end, e);
  return end - start;
}

Clock::duration Run(const Case& c) {
  rgr::IntegrationControl control;
  control.reuse = c.reuse;
  double I = 0;
  int NotFound = 0, FoundPass = 0;
  const Clock::time_point start = Clock::now();
  rgr::Integrate(kKm, I, NotFound, c.C, c.D, 0.0, FoundPass, control);
  const Clock::duration took = Clock::now() - start;
  benchmark::DoNotOptimize(I);
  return took;
}

// Argument: the case, an index into kCases. The iteration's time is the run's.
void BM_IntegralAgainstLimit(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  const std::vector<int> cpus = UsableCpus();
  Run(c);  // the pool made and the store reserved before the first measurement
  Clock::duration runs{}, limits{};
  Clock::duration bestRun = Clock::duration::max(), bestLimit = Clock::duration::max();
  for (auto _ : state) {
    const Clock::duration limit = Limit(c, cpus), run = Run(c);
    limits += limit;
    runs += run;
    bestLimit = std::min(bestLimit, limit);
    bestRun = std::min(bestRun, run);
    state.SetIterationTime(std::chrono::duration<double>(run).count());
  }
  state.counters["cores"] = double(cpus.size());
  state.counters["limit_ms"] = std::chrono::duration<double, std::milli>(limits).count() / double(state.iterations());
  state.counters["of_limit"] = double(limits.count()) / double(runs.count());
  // The fastest of each: on a machine that other processes share, a pinned loop whose
  // core they take waits for it, where the run's threads share the work out.
  state.counters["best_of_limit"] = double(bestLimit.count()) / double(bestRun.count());
}

BENCHMARK(BM_IntegralAgainstLimit)
    ->ArgName("case")
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
