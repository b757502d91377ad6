// The pass from which round-off outweighs the trapezoid rule's own error: the first
// pass whose ratio of differences leaves [3, 5] after an earlier one was inside, and
// whose error against the exact value, where known, no longer falls (not even by half).
// 0 where the passes show no such turn.
//
// When it misleads: a heuristic on the ratios' shape. On an interval where the early
// ratios wander in and out of [3, 5] before the rule's order holds (as on [-3, 5]) it
// can name a pass where the rule has not yet settled; where the exact value is not known
// it goes on the ratios alone; and a run stopped by Eps before round-off shows gives 0,
// which does not mean round-off never would take over.
#pragma once

#include <span>

namespace rgr {

struct PassTrend {
  int pass;
  double ratio, error;  // NaN where there is none
};

int RoundOffPass(std::span<const PassTrend> passes);

}  // namespace rgr
