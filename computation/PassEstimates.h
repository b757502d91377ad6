// What a trapezoid pass and the one before it tell of its error, without the exact
// value: the ratio of successive differences d_(k-1) / d_k, about 4 while the rule's
// second order holds, from the third pass on (the first pass's "difference" is its
// estimate less nothing, no difference to compare with); Runge's estimate of the error, d_k / 3; and Richardson's step
// (4 I_k - I_(k-1)) / 3, which cancels the h^2 term (Romberg's second column). Each is
// formed in extended precision and rounded once to double, NaN where there is none.
//
// When they mislead: all three assume the h^2 term dominates the error. On the first
// passes of a wide or oscillating interval it does not yet (ratios far from 4, Runge's
// estimate off by orders of magnitude), and once round-off outweighs it (see
// RoundOffPass.h) the differences are noise: d_k / 3 then says nothing of the error and
// Richardson's step amplifies the noise fourfold.
#pragma once

#include <limits>

#include "Extended.h"
#include "Trapezoid.h"

namespace rgr {

struct PassEstimates {
  double ratio, runge, richardson;
};

// `previous` null for the first pass, which has nothing to compare with.
inline PassEstimates EstimatesOf(const PassReport& pass, const PassReport* previous) {
  constexpr double none = std::numeric_limits<double>::quiet_NaN();
  PassEstimates e{none, none, none};
  if (!previous) return e;
  if (previous->pass > 1 && pass.d != 0) e.ratio = previous->d / pass.d;
  e.runge = double(x87::Ext(pass.d) / 3);
  e.richardson = double((4 * x87::Ext(pass.I) - previous->I) / 3);
  return e;
}

}  // namespace rgr
