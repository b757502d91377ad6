// Composite trapezoid rule in passes: pass k uses 2^k subintervals of [C, D], and the
// passes stop at the first estimate that differs from the previous one by less than
// Eps (pass 1 is compared with 0), or after min(Km, MaxPasses) passes. The nodes are
// reached by repeated addition of h. Each value is rounded to double where it is
// stored; a stored value beyond the double range throws FloatingPointOverflow there,
// leaving the outputs as they were at that point. Eps <= 0 is never met. Km <= 0 makes
// no pass and leaves I and FoundPass alone.
//
// The interior nodes of a pass are summed by a node summer (SequentialNodes below, or
// ParallelNodes.h): Sum(x, h, count, I, tick) adds f at x, x + h, ... into I in order,
// leaves x one step past the last node, and calls tick() after every ChunkNodes nodes.
// The progress callback, asked at every tick, may cancel the run: it throws Cancelled.
// Given PassValues, a summer takes f from the previous pass wherever a node is that
// pass's node to the bit, instead of evaluating it again: the same bits either way.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include "ExtendedSum.h"
#include "PassValues.h"

namespace rgr {

// Pass 31 would need more subintervals than a 32-bit count holds.
inline constexpr int MaxPasses = 30;
inline constexpr int ChunkNodes = 1 << 15;

// Called after every chunk with the pass, the number of passes the run may make and the
// share of the pass done; returns false to cancel.
using Progress = std::function<bool(int pass, int passes, double done)>;

// Thrown when the progress callback cancels a run.
struct Cancelled {};

// Adds a node's value fx (unchecked) to the running sum Ii. A value or sum beyond the
// double range is reported at its store, with I holding the sum before it.
inline void AddNodeValue(double fx, double& Ii, double& I) {
  using x87::Ext;
  const double before = Ii;
  Ii = x87::Sum(Ii, fx);
  if (!std::isfinite(Ii)) [[unlikely]] {
    I = before;
    I = x87::Store(Ext(x87::Store(fx)) + before);
  }
}

// The node after x: x + h as the x87 unit rounds it, in plain SSE where the pass's
// steps are known not to round (ExactSteps.h).
inline double NextNode(double x, double h, bool exact) { return exact ? x + h : x87::Sum(x, h); }

// Node by node on the calling thread: f (unchecked, an infinity or NaN meaning an
// overflow; or taken from `values`) is stored, added to I and stored, then x + h is
// stored.
template <class Function>
struct SequentialNodes {
  Function f;
  PassValues* values = nullptr;

  double Value(double x) const { return x87::Store(f(x)); }

  template <class Tick>
  void Sum(double& x, double h, int count, double& I, Tick&& tick) const {
    PassValues::Pass pass = PassValues::Begin(values, x, h, count);
    for (int first = 0; first < count; first += ChunkNodes) {
      const int end = std::min(count, first + ChunkNodes);
      // The loop runs on locals; the references are written back before a fault leaves.
      double xi = x, Ii = I;
      for (int i = first; i < end; ++i) {
        double fx;
        if (!pass.Take(i, xi, fx)) fx = f(xi);
        pass.Keep(i, fx);
        AddNodeValue(fx, Ii, I);
        xi = NextNode(xi, h, pass.exact);
        if (!std::isfinite(xi)) [[unlikely]] {
          I = Ii;
          x = x87::Store(xi);
        }
      }
      x = xi;
      I = Ii;
      tick(end);
    }
    if (values) values->End(count, pass);
  }
};

template <class Nodes>
void TrapezoidPasses(const Nodes& nodes, const Progress& progress, int Km, double& I,
                     int& NotFound, double C, double D, double Eps, int& FoundPass) {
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
