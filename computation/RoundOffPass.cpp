/*
 * Scans the passes in order, remembering whether a ratio from the second pass on has yet fallen
 * within the band.
 */
#include "RoundOffPass.h"

#include <cmath>

namespace rgr {

int RoundOffPass(std::span<const PassTrend> passes) {
  const auto within = [](double ratio) { return ratio >= 3 && ratio <= 5; };
  bool settled = false;
  for (std::size_t k = 1; k < passes.size(); ++k) {
    const PassTrend& p = passes[k];
    if (within(p.ratio)) {
      settled = true;
      continue;
    }
    const double before = std::fabs(passes[k - 1].error), now = std::fabs(p.error);
    const bool errorKnown = std::isfinite(before) && std::isfinite(now);
    // Errors 8e-9 then 5e-9 name this pass, 8e-9 then 3e-9 do not.
    if (settled && (!errorKnown || now > before / 2)) return p.pass;
  }
  return 0;
}

}  // namespace rgr
