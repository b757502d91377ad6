#include "SteadyRatioPass.h"

namespace rgr {

int SteadyRatioPass(std::span<const PassTrend> passes) {
  constexpr int kLeast = 3;
  // A NaN ratio (no difference before it, or a zero one) is outside the band too.
  const auto steady = [](double ratio) { return ratio >= 3.6 && ratio <= 4.4; };
  int from = 0, inRow = 0;
  for (const PassTrend& p : passes) {
    if (!steady(p.ratio)) {
      inRow = 0;
      continue;
    }
    if (inRow++ == 0) from = p.pass;
    if (inRow == kLeast) return from;
  }
  return inRow > 0 ? from : 0;
}

}  // namespace rgr
