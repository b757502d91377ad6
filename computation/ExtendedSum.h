// The sum of two doubles as the x87 unit stores it with the precision control at 64
// bits: the exact sum rounded to a 64-bit significand, then to double. That is the
// correctly rounded sum SSE gives, except where the first rounding lands exactly
// halfway between two doubles, from which the second goes to the even one whichever
// side the exact sum was on. Such a sum lies within half a 64-bit unit of the halfway
// point, so the exact error of the SSE sum (Knuth's TwoSum) shows it: a sum near a
// halfway point (about one in a thousand for arbitrary operands, none for exact
// sums), a sum that is zero, subnormal, tiny, infinite or NaN, all go to the x87 unit.
// A chain of such sums then waits for one SSE addition a step, not for a round trip
// through memory as x87 values rounded to double must. Needs SSE rounding to nearest
// with subnormals kept, as ExtendedPrecision (FpuControl.h) sets it.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "Extended.h"

namespace rgr::x87 {

[[gnu::noinline]] inline double SumInUnit(double a, double b) { return double(Ext(a) + b); }

inline double Sum(double a, double b) {
  const double s = a + b;
  // Where |a| >= |b|, as for a running sum of values of one sign and for nodes stepped
  // by a smaller h, Dekker's Fast2Sum gives the same exact error in two operations
  // instead of five, which leaves the adders to the work beside the chain.
  double e;
  if (std::fabs(a) >= std::fabs(b)) [[likely]] {
    e = b - (s - a);
  } else {
    const double bv = s - a;
    e = (a - (s - bv)) + (b - bv);
  }
  // |e| is at most half a unit of s, 2^(E-53) for s in [2^E, 2^(E+1)), and the first
  // rounding reaches the halfway point there from within 2^(E-64). The one halfway
  // below a power of two s is harmless: the second rounding goes from it to s, which
  // is even. So s stands where |e| < 2^(E-53) * (1 - 2^-10); compared as bit patterns,
  // which for non-negative doubles keep the order of the values, with the bound's
  // pattern made from s's exponent field. Zero, subnormal or tiny s (below 2^-969)
  // gives a negative bound, infinite or NaN s a NaN error above any bound: all go to
  // the unit.
  constexpr std::int64_t exponent = 0x7FF0000000000000, magnitude = 0x7FFFFFFFFFFFFFFF;
  const std::int64_t bound =
      (std::bit_cast<std::int64_t>(s) & exponent) - (std::int64_t{53} << 52) - (std::int64_t{1} << 43);
  if ((std::bit_cast<std::int64_t>(e) & magnitude) < bound) [[likely]] return s;
  return SumInUnit(a, b);
}

}  // namespace rgr::x87
