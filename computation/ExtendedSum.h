// The sum of two doubles as the x87 unit stores it with the precision control at 64
// bits: the exact sum rounded to a 64-bit significand, then to double. That is the
// correctly rounded sum SSE gives, except where the first rounding lands exactly
// halfway between two doubles, from which the second goes to the even one whichever
// side the exact sum was on. Such a sum lies within half a 64-bit unit of the halfway
// point, so the exact error of the SSE sum (Knuth's TwoSum) shows it: a sum near a
// halfway point (about one in a thousand for arbitrary operands, none for exact
// sums), a sum that is zero, subnormal, infinite or NaN, all go to the x87 unit.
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
  const double bv = s - a;
  const double e = (a - (s - bv)) + (b - bv);
  // q = |e| * 2^(1 - E) for s in [2^E, 2^(E+1)): at most 2^-52, half a unit of s.
  // The first rounding reaches the halfway point at 2^-52 from within 2^-63. The one
  // at 2^-53, below a power of two s, is harmless: the second rounding goes from it to
  // s, which is even. Subnormal or zero s makes q NaN or infinite, infinite or NaN s
  // makes it NaN: neither passes.
  const std::uint64_t biased = std::bit_cast<std::uint64_t>(s) << 1 >> 53;
  const double q = std::fabs(e) * std::bit_cast<double>((0x7FF - biased) << 52);
  if (q < 0x1p-52 - 0x1p-62) [[likely]] return s;
  return SumInUnit(a, b);
}

}  // namespace rgr::x87
