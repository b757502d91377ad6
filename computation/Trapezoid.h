// Composite trapezoid rule in passes: pass k uses 2^k subintervals of [C, D], and the
// passes stop at the first estimate that differs from the previous one by less than
// Eps (pass 1 is compared with 0), or after min(Km, MaxPasses) passes. The nodes are
// reached by repeated addition of h and every pass evaluates them afresh. Each value
// is rounded to double where it is stored; a stored value beyond the double range
// throws FloatingPointOverflow there, leaving the outputs as they were at that point.
// Eps <= 0 is never met. Km <= 0 makes no pass and leaves I and FoundPass alone.
#pragma once

#include <algorithm>

#include "Extended.h"

namespace rgr {

// Pass 31 would need more subintervals than a 32-bit count holds.
inline constexpr int MaxPasses = 30;

template <class Function>
void TrapezoidPasses(Function f, int Km, double& I, int& NotFound, double C, double D, double Eps,
                     int& FoundPass) {
  using x87::Ext;
  using x87::Store;
  const double fa = f(C);
  const double fb = f(D);
  double Prev = 0.0;
  int Intervals = 2;
  NotFound = 1;
  const int passes = std::min(Km, MaxPasses);
  for (int k = 1; k <= passes; ++k) {
    const double h = Store((Ext(D) - C) / Intervals);
    double x = Store(Ext(C) + h);
    I = 0.0;
    for (int i = 1; i < Intervals; ++i) {
      I = Store(Ext(f(x)) + I);
      x = Store(Ext(x) + h);
    }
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
