// Scales an extended value by 10^n in at most three rounded steps, 10^a, 10^(32b) and
// 10^(512c) with a = |n| mod 32, b = (|n| div 32) mod 16, c = |n| div 512: multiplying
// for n > 0, dividing for n < 0. Both reading and writing real numbers scale this way,
// so their results depend on exactly these roundings. |n| must be below 5120.
#pragma once

#include "PowersOfTen.h"

namespace rgr {

inline long double ScaleByPowerOfTen(long double m, int n) {
  const int k = n < 0 ? -n : n;
  const int a = k % 32, b = (k / 32) % 16, c = k / 512;
  auto step = [n](long double v, long double p) { return n < 0 ? v / p : v * p; };
  m = step(m, powers::kOnes[a]);
  if (b != 0) m = step(m, powers::kThirtyTwos[b]);
  if (c != 0) m = step(m, powers::kFiveHundredTwelves[c]);
  return m;
}

}  // namespace rgr
