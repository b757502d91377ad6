// Whether adding h to x0 again and again, n times, never rounds: every x0 + j*h for
// j = 0..n is then a double, so any rounding of the sums (SSE's, or the x87 unit's
// rounding twice) gives the same bits, and the nodes are known without forming them.
// Both operands are multiples of 2^L, L the lower of their lowest set bits, and so is
// every such sum; within 2^(53+L) in magnitude a multiple of 2^L is a double. The test
// asks for half that, so that its own rounding cannot matter, and says "no" for a
// zero step (whose zero sums could carry either sign) and for values that could
// reach the top of the double range. "No" only means the sums must be formed.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "Extended.h"

namespace rgr {

namespace exactsteps {

// The exponent of the lowest set bit of a nonzero finite double.
inline int LowestBit(double v) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const int biased = int(bits >> 52 & 0x7FF);
  if (biased == 0) return -1074 + std::countr_zero(fraction);
  return biased - 1075 + std::countr_zero(fraction | std::uint64_t{1} << 52);
}

}  // namespace exactsteps

inline bool ExactSteps(double x0, double h, int n) {
  using x87::Ext;
  if (h == 0 || !std::isfinite(h) || !std::isfinite(x0) || n < 0) return false;
  const int L = x0 == 0 ? exactsteps::LowestBit(h)
                        : std::min(exactsteps::LowestBit(x0), exactsteps::LowestBit(h));
  const Ext reach = __builtin_fabsl(Ext(x0)) + Ext(n) * __builtin_fabsl(Ext(h));
  return reach <= std::ldexp(1.0L, 52 + L) && reach <= 0x1p1023L;
}

}  // namespace rgr
