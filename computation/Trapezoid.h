// Composite trapezoid rule in passes: pass k uses 2^k subintervals of [C, D], and the
// passes stop at the first estimate that differs from the previous one by less than
// Eps (pass 1 is compared with 0), or after min(Km, MaxPasses) passes. The nodes are
// reached by repeated addition of h. Each value is rounded to double where it is
// stored; a stored value beyond the double range throws FloatingPointOverflow there,
// leaving the outputs as they were at that point. Eps <= 0 is never met. Km <= 0 makes
// no pass and leaves I and FoundPass alone. After each pass completed the reporter, if
// any, is told its figures as stored and compared.
//
// The interior nodes of a pass are summed by a NodeSummer (SequentialNodes.h,
// ParallelNodes.h): Value(x) is f at a limit, stored; Sum(x, h, count, I, tick) adds f at
// x, x + h, ... into I in order, leaves x one step past the last node, and calls tick()
// after every ChunkNodes nodes. The progress callback, asked at every tick, may cancel
// the run: it throws Cancelled.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>

#include "Extended.h"
#include "NodeSteps.h"

namespace rgr {

// Pass 31 would need more subintervals than a 32-bit count holds.
inline constexpr int MaxPasses = 30;

// A completed pass: its number k, its 2^k subintervals, and the step, the estimate and
// the difference |Prev - I| as the run stored them.
struct PassReport {
  int pass;
  int subintervals;
  double h, I, d;
};
using PassReporter = std::function<void(const PassReport&)>;

// What a summer is handed as its tick, for the concept below.
struct TickStandIn {
  void operator()(int) const {}
};

template <class S>
concept NodeSummer = requires(S& s, const S& c, double& x, double h, int count, double& I) {
  { c.Value(h) } -> std::same_as<double>;
  s.Sum(x, h, count, I, TickStandIn{});
};

template <NodeSummer Nodes>
void TrapezoidPasses(Nodes& nodes, const Progress& progress, int Km, double& I,
                     int& NotFound, double C, double D, double Eps, int& FoundPass,
                     const PassReporter& report = {}) {
  using x87::Ext;
  using x87::Store;
  const double fa = nodes.Value(C);
  const double fb = nodes.Value(D);
  double Prev = 0.0;
  int Intervals = 2;
  NotFound = 1;
  const int passes = std::min(Km, MaxPasses);
  for (int k = 1; k <= passes; ++k) {
    const double h = Store((Ext(D) - C) / Intervals);
    double x = Store(Ext(C) + h);
    I = 0.0;
    const int count = Intervals - 1;
    nodes.Sum(x, h, count, I, [&](int done) {
      if (progress && !progress(k, passes, double(done) / count)) throw Cancelled();
    });
    I = Store((Ext(fa) / 2 + Ext(fb) / 2 + I) * h);
    const double d = Store(__builtin_fabsl(Ext(Prev) - I));
    if (report) report({k, Intervals, h, I, d});
    if (d < Eps) {
      FoundPass = k;
      NotFound = NotFound - 1;
      return;
    }
    Prev = I;
    if (k < passes) Intervals *= 2;
  }
}

}  // namespace rgr
