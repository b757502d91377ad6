// Taking f from the previous pass where a node comes back changes how much is
// evaluated, never what is computed: the same estimate, outcome and point of fault as
// evaluating every node afresh, on one thread and on several, on both sides of the
// memory bound.
#include "computation/PassValues.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Outcome.h"
#include "computation/Integral.h"
#include "computation/ParallelNodes.h"

namespace rgr {
namespace {

// Stand-in integrands that count their evaluations, run with a small memory bound so
// that passes beyond it come cheap.
struct Counted {
  Outcome outcome;
  long long evaluations = 0;
};

template <class Function>
Counted Passes(const Function& f, bool reuse, int threads, int Km, double C, double D, int maxNodes) {
  std::atomic<long long> evaluations{0};
  auto counted = [&](double x) {
    ++evaluations;
    return f(x);
  };
  PassValues values(reuse ? Km : 0, maxNodes);
  Counted run;
  run.outcome = StandInPasses(counted, threads, Km, C, D, {}, values);
  run.evaluations = evaluations;
  return run;
}

constexpr int kBound = (1 << 16) - 1;  // pass 16 keeps its values, pass 17 is the last to take any

TEST(PassValues, EachDistinctNodeIsEvaluatedOnceWithinTheBound) {
  auto one = [](double) { return 1.0; };
  for (int threads : {1, 3}) {
    for (int Km : {1, 2, 5, 12, 16}) {
      SCOPED_TRACE("threads " + std::to_string(threads) + ", Km " + std::to_string(Km));
      EXPECT_EQ(Passes(one, true, threads, Km, 0, 1, kBound).evaluations, 2 + (1LL << Km) - 1);
    }
    // Pass 17 takes from pass 16 but keeps nothing, so pass 18 evaluates every node.
    SCOPED_TRACE("threads " + std::to_string(threads) + ", beyond the bound");
    EXPECT_EQ(Passes(one, true, threads, 17, 0, 1, kBound).evaluations, 2 + (1LL << 17) - 1);
    EXPECT_EQ(Passes(one, true, threads, 18, 0, 1, kBound).evaluations, 2 + (1LL << 17) - 1 + (1LL << 18) - 1);
  }
  // Where hardly any node comes back, nearly every node is evaluated.
  const long long all = 2 + (1LL << 17) - 17;
  EXPECT_GT(Passes(one, true, 1, 16, 0.1, 0.7, kBound).evaluations, all * 9 / 10);
}

TEST(PassValues, FaultsAtTheSameNodeWithAndWithoutReuse) {
  const double inf = std::numeric_limits<double>::infinity();
  // Only nodes of pass 16 or later fall into the window; with reuse they are new nodes.
  auto window = [inf](double x) { return x > 0.123456 && x < 0.12346 ? inf : 1.0; };
  auto smooth = [](double x) { return x * x; };
  // 1e303 a node: the node sum passes the double range in pass 19, which takes half its
  // values from pass 18 within the bound and none beyond it.
  auto heavy = [](double) { return 1e303; };
  auto zero = [](double) { return 0.0; };
  struct Case {
    const char* name;
    std::function<double(double)> f;
    int Km;
    double C, D;
    int bound;
  };
  const Case cases[] = {
      {"f overflows in a pass that takes values", window, 18, 0, 1, (1 << 18) - 1},
      {"f overflows in the pass just past the bound", window, 18, 0, 1, (1 << 16) - 1},
      {"node sum overflows in a pass that takes values", heavy, 20, 0, 1, (1 << 19) - 1},
      {"node sum overflows past the bound", heavy, 20, 0, 1, (1 << 12) - 1},
      {"node x overflows", zero, 18, -1e308, -DBL_MAX, kBound},
      {"no fault, both sides of the bound", smooth, 19, 0, 1, kBound},
      {"no fault, reversed limits", smooth, 18, 3, -1, kBound},
  };
  for (const Case& c : cases) {
    for (int threads : {1, 3}) {
      SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(threads));
      const Counted fresh = Passes(c.f, false, threads, c.Km, c.C, c.D, c.bound);
      const Counted reused = Passes(c.f, true, threads, c.Km, c.C, c.D, c.bound);
      EXPECT_EQ(reused.outcome, fresh.outcome);
      // On several threads the evaluations in flight when a fault stops the run vary.
      if (threads == 1) {
        EXPECT_LE(reused.evaluations, fresh.evaluations);
      }
    }
  }
  EXPECT_EQ(Passes(window, true, 1, 18, 0, 1, kBound).outcome.error, "Floating point overflow");
  EXPECT_EQ(Passes(heavy, true, 1, 20, 0, 1, kBound).outcome.error, "Floating point overflow");
}

// Where both passes' steps are known never to round and the nodes fall on each other,
// every second node takes its value unasked; anywhere else the nodes are compared.
// Either way a node takes a value exactly where it is the previous pass's node.
TEST(PassValues, TakesWithoutComparingOnlyWhereTheNodesProvablyFallOnEachOther) {
  struct Case {
    const char* name;
    double x1, h1, x2, h2;  // the first nodes and steps of a 3-node and a 7-node pass
    bool aligned;
  };
  const Case cases[] = {
      {"halved step from half the way", 0.25, 0.25, 0.125, 0.125, true},
      {"negative nodes", -0.75, 0.5, -1.0, 0.25, true},
      {"shifted by a step", 0.25, 0.25, 0.25, 0.125, false},
      {"step not halved", 0.25, 0.25, 0.1875, 0.0625, false},
      {"steps that round", 0.1, 0.1, 0.05, 0.05, false},
  };
  auto nodes = [](double x, double h, int count) {
    std::vector<double> xs;
    for (int i = 0; i < count; ++i, x = double(x87::Ext(x) + h)) xs.push_back(x);
    return xs;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> before = nodes(c.x1, c.h1, 3), now = nodes(c.x2, c.h2, 7);
    PassValues values(3);
    PassValues::Pass first = values.Begin(c.x1, c.h1, 3);
    for (int i = 0; i < 3; ++i) first.Keep(i, 10.0 + i);
    values.End(3, first);
    PassValues::Pass second = values.Begin(c.x2, c.h2, 7);
    EXPECT_EQ(second.aligned, c.aligned);
    for (int i = 0; i < 7; ++i) {
      double fx = -1;
      const bool same = i % 2 == 1 && std::bit_cast<std::uint64_t>(now[i]) == std::bit_cast<std::uint64_t>(before[i / 2]);
      EXPECT_EQ(second.Take(i, now[i], fx), same) << "node " << i;
      if (same) {
        EXPECT_EQ(fx, 10.0 + i / 2) << "node " << i;
      }
    }
  }
}

// A cancelled or faulted pass leaves nothing behind that a later run could take.
TEST(PassValues, APassThatDoesNotEndLeavesNothingToTake) {
  PassValues values(3);
  PassValues::Pass first = values.Begin(0.5, 0.5, 1);
  first.Keep(0, 7.0);
  values.End(1, first);
  PassValues::Pass broken = values.Begin(0.25, 0.25, 3);
  EXPECT_NE(broken.taken, nullptr);
  // No End: the pass was cut short.
  PassValues::Pass next = values.Begin(0.125, 0.125, 7);
  EXPECT_EQ(next.taken, nullptr);
  double fx = 0;
  EXPECT_FALSE(next.Take(1, 0.25, fx));
}

}  // namespace
}  // namespace rgr
