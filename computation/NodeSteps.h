// What both node summers share: the chunk after which they report progress, the
// progress callback that may cancel, and the two sums each node costs, its value into
// the running sum and the step to the next node, each rounded as the x87 unit stores it.
#pragma once

#include <cmath>
#include <functional>

#include "ExtendedSum.h"

namespace rgr {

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

}  // namespace rgr
