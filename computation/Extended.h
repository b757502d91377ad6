// The x87 extended-precision primitives every computation shares: the unit's own
// cosine and exponential, and the rounding of an extended value to a stored double.
// Results are bit-exact only with the precision control at 64 bits and rounding
// to nearest; ExtendedPrecision (FpuControl.h) makes sure of that.
#pragma once

#include <cfloat>
#include <cmath>

#include "Errors.h"

static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 format with a 64-bit significand");

namespace rgr::x87 {

using Ext = long double;

// fcos leaves arguments of magnitude 2^63 or more unreduced; those count as 0.
inline Ext Cos(Ext v) {
  constexpr Ext limit = 0x1p63L;
  if (v >= limit || v <= -limit) return 0.0L;
  Ext r;
  asm("fcos" : "=t"(r) : "0"(v));
  return r;
}

// Rounds to an integer with the unit's rounding control: to nearest, ties to even.
inline Ext RoundToInteger(Ext v) {
  Ext r;
  asm("frndint" : "=t"(r) : "0"(v));
  return r;
}

// e^v = (1 + (2^f - 1)) * 2^n with t = v * log2(e), n = t rounded to nearest, f = t - n.
// Overflows to infinity beyond the extended range; Store reports that.
inline Ext Exp(Ext v) {
  Ext log2e;
  asm("fldl2e" : "=t"(log2e));
  const Ext t = v * log2e;
  const Ext n = RoundToInteger(t);
  const Ext f = t - n;
  Ext m;
  asm("f2xm1" : "=t"(m) : "0"(f));
  const Ext mantissa = 1.0L + m;
  // fscale by 0 returns its operand exactly but is microcoded, several times slower.
  if (n == 0) return mantissa;
  Ext r;
  asm("fscale" : "=t"(r) : "0"(mantissa), "u"(n));
  return r;
}

// Rounds to the stored double. Infinity means the value overflowed here or earlier in
// extended precision; NaN can only follow such an overflow (infinity times a zero
// cosine), so both are the overflow the user is told about.
inline double Store(Ext v) {
  const double d = static_cast<double>(v);
  if (!std::isfinite(d)) throw FloatingPointOverflow();
  return d;
}

}  // namespace rgr::x87
