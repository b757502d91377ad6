// Sharing the evaluations out over threads changes how long a run takes, never what it
// computes: the same bits, the same outcome, the same point of fault.
#include "computation/ParallelNodes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Outcome.h"
#include "computation/Integral.h"

namespace rgr {
namespace {

// Neither the number of threads nor taking values from the previous pass changes what
// a run computes: every run is held to one thread without reuse, which evaluates every
// node afresh, node by node.
TEST(ParallelIntegrate, SameOutcomeOnAnyThreadsWithOrWithoutReuse) {
  const std::string overflow = "Floating point overflow";
  struct Case {
    const char* name;
    int Km;
    double C, D, Eps;
    std::string error;
  };
  const Case cases[] = {
      {"every node comes back: [0, 1]", 16, 0, 1, 0, ""},
      {"every node comes back: [-1, 1]", 15, -1, 1, 0, ""},
      {"every node comes back: [0, 3]", 15, 0, 3, 0, ""},
      {"every node comes back: [2.5, 7.25]", 15, 2.5, 7.25, 0, ""},
      {"wider interval", 16, -3, 2, 0, ""},
      {"hardly any comes back: [0.1, 0.7]", 16, 0.1, 0.7, 0, ""},
      {"some come back: [0, 3.14159]", 16, 0, 3.14159, 0, ""},
      {"reversed limits", 15, 1, 0, 0, ""},
      {"reversed limits whose steps round", 15, 1, 0.1, 0, ""},
      {"equal limits", 15, 2.5, 2.5, 0, ""},
      {"subnormal h", 14, 0, 0x1p-1060, 0, ""},
      {"found at pass 6", 20, 0, 1, 0.001, ""},
      {"found in a large pass", 20, 0, 1, 1e-12, ""},
      {"node sum overflows in pass 14 or later", 16, 680, 690, 0, overflow},
      {"estimate overflows", 16, 0, 696.5, 0, overflow},
      {"f overflows at a limit", 16, 700, 0, 0, overflow},
  };
  for (const Case& c : cases) {
    const Outcome plain = IntegralOutcome(Carried(1, false), c.Km, c.C, c.D, c.Eps);
    EXPECT_EQ(plain.error, c.error) << c.name;
    for (int threads : {1, 2, 3}) {
      for (bool reuse : {true, false}) {
        SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(threads) + (reuse ? ", reuse" : ""));
        EXPECT_EQ(IntegralOutcome(Carried(threads, reuse), c.Km, c.C, c.D, c.Eps), plain);
      }
    }
  }
}

// Cheap stand-in integrands put faults deep into large passes, where the pipeline is
// several chunks along; each runs node by node, on three threads, and on fifteen, where
// a thread of its own forms the nodes.
TEST(ParallelNodes, FaultsAtTheSameNodeAsOneThread) {
  const double inf = std::numeric_limits<double>::infinity();
  // Only nodes of pass 20 or later fall into this window.
  auto narrowWindow = [inf](double x) { return x > 0.123456 && x < 0.1234563 ? inf : 1.0; };
  auto notANumber = [](double x) { return x > 0.123456 && x < 0.1234563 ? std::nan("") : 1.0; };
  // 1e303 per node: the node sum passes the double range near node 180000, in the sixth chunk.
  auto heavy = [](double) { return 1e303; };
  auto zero = [](double) { return 0.0; };

  struct Expectation {
    const char* name;
    Outcome one, three, fifteen;
  };
  auto on = [](const char* name, auto f, int Km, double C, double D) {
    return Expectation{name, StandInPasses(f, 1, Km, C, D), StandInPasses(f, 3, Km, C, D),
                       StandInPasses(f, 15, Km, C, D)};
  };
  const Expectation results[] = {
      on("f overflows in a narrow window", narrowWindow, 22, 0, 1),
      on("NaN counts as the overflow", notANumber, 22, 0, 1),
      on("node sum overflows", heavy, 20, 0, 1),
      on("node x overflows", zero, 20, -1e308, -DBL_MAX),
      on("no fault", zero, 18, 0, 1),
  };
  for (const auto& r : results) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.three, r.one);
    EXPECT_EQ(r.fifteen, r.one);
  }
  EXPECT_EQ(results[0].one.error, "Floating point overflow");
  EXPECT_EQ(results[1].one.error, "Floating point overflow");
  EXPECT_EQ(results[2].one.error, "Floating point overflow");
  EXPECT_GT(results[2].one.I, 1e308);  // the partial sum just before the overflow
  EXPECT_EQ(results[3].one.error, "Floating point overflow");
  EXPECT_EQ(results[4].one.error, "");
}

// Also where values come from the previous pass and the threads evaluate only the new
// nodes, straight where they lie.
TEST(ParallelNodes, ACancelStopsWithinAChunk) {
  for (bool reuse : {false, true}) {
    for (int threads : {1, 3, 15}) {
      SCOPED_TRACE(std::to_string(threads) + (reuse ? " threads, reuse" : " threads"));
      std::atomic<long long> evaluations{0};
      auto counted = [&evaluations](double) {
        ++evaluations;
        return 1.0;
      };
      long long atCancel = -1;
      int ticks = 0;
      Progress progress = [&](int pass, int passes, double done) {
        EXPECT_EQ(passes, 20);
        EXPECT_GT(done, 0.0);
        EXPECT_LE(done, 1.0);
        if (pass < 18 || ++ticks < 3) return true;
        atCancel = evaluations;
        return false;
      };
      PassValues values(reuse ? 20 : 0);
      const Outcome o = StandInPasses(counted, threads, 20, 0, 1, progress, values);
      EXPECT_EQ(o.error, "cancelled");
      ASSERT_GE(atCancel, 0);
      EXPECT_LE(evaluations - atCancel, ChunkNodes);
    }
  }
}

// A stand-in whose sum depends on the order of its terms, and whose cost is uneven: one
// node in a thousand takes 20 us, one in a quarter million 2 ms, so that some threads
// fall far behind the others, past the end of a chunk and of the ring of chunks.
double Uneven(double x) {
  const std::uint64_t mixed = std::bit_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15u;
  const auto stall = mixed >> 46 == 0 ? std::chrono::milliseconds(2)
                     : mixed >> 54 == 0 ? std::chrono::microseconds(20)
                                        : std::chrono::microseconds(0);
  if (stall.count() > 0) {
    const auto until = std::chrono::steady_clock::now() + stall;
    while (std::chrono::steady_clock::now() < until) {
    }
  }
  return std::sin(1e4 * x) * (1 + 1e8 * x * x);
}

// Every pass's estimate and every progress step, on one thread and on several.
struct Trace {
  std::vector<std::string> passes;
  std::vector<double> progress;
  bool operator==(const Trace&) const = default;
};

Trace UnevenPasses(int threads, bool reuse, int Km, double C, double D) {
  Trace trace;
  const Progress progress = [&](int, int, double done) {
    trace.progress.push_back(done);
    return true;
  };
  const PassReporter report = [&](const PassReport& p) { trace.passes.push_back(Bits(p.I)); };
  PassValues values(reuse ? Km : 0);
  double I = 0;
  int NotFound = 0, FoundPass = 0;
  auto run = [&](auto& nodes) { TrapezoidPasses(nodes, progress, Km, I, NotFound, C, D, 0.0, FoundPass, report); };
  if (threads == 1) {
    SequentialNodes<double (*)(double)> nodes{Uneven, values};
    run(nodes);
  } else {
    WorkerPool pool(threads);
    ParallelNodes<double (*)(double)> nodes(Uneven, pool, values);
    run(nodes);
  }
  return trace;
}

// Passes of up to eight progress steps: where the threads fall out of step, each
// chunk's values still go into the sum whole, once and in order.
TEST(ParallelNodes, EveryPassTheSameOnAnyThreadsWhenSomeFallBehind) {
  struct Case {
    const char* name;
    double C, D;
  };
  const Case cases[] = {
      {"nodes where they lie, every second one the previous pass's: [0, 1]", 0, 1},
      {"nodes formed, hardly any the previous pass's: [0.1, 0.7]", 0.1, 0.7},
      {"nodes formed, some the previous pass's: [0, 3.14159]", 0, 3.14159},
  };
  constexpr int kKm = 18;
  for (const Case& c : cases) {
    for (bool reuse : {false, true}) {
      const Trace one = UnevenPasses(1, reuse, kKm, c.C, c.D);
      ASSERT_EQ(one.passes.size(), std::size_t(kKm));
      for (int threads : {2, 3, 7, 15}) {
        SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(threads) + (reuse ? ", reuse" : ""));
        EXPECT_EQ(UnevenPasses(threads, reuse, kKm, c.C, c.D), one);
      }
    }
  }
}

}  // namespace
}  // namespace rgr
