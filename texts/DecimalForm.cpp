#include "DecimalForm.h"

#include <cmath>

#include "DecimalScaling.h"
#include "computation/Extended.h"
#include "computation/FpuControl.h"

namespace rgr {

namespace {

using x87::Ext;

constexpr std::uint64_t PowerOfTen(int k) {
  std::uint64_t p = 1;
  while (k-- > 0) p *= 10;
  return p;
}

// Out of line so that nothing in it is computed before the caller's guard is in force.
[[gnu::noinline]] DecimalForm DecimalBody(double magnitude) {
  int binaryExponent;
  std::frexp(magnitude, &binaryExponent);
  const int e = binaryExponent - 1;  // 2^e <= magnitude < 2^(e+1)
  // floor(e * log10(2)) + 1, with log10(2) as 19728/65536; >> floors negative values too.
  int E = ((e * 19728) >> 16) + 1;
  Ext v = x87::RoundToInteger(ScaleByPowerOfTen(magnitude, kFormDigits - E));
  // E may be one short of the true exponent; rounding may also carry into a 19th digit.
  while (v >= Ext(PowerOfTen(kFormDigits))) {
    v = x87::RoundToInteger(v / 10);
    ++E;
  }
  return {static_cast<std::uint64_t>(v), E};
}

}  // namespace

DecimalForm DecimalFormOf(double magnitude) {
  x87::ExtendedPrecision guard;
  return DecimalBody(magnitude);
}

std::u16string RoundedDigits(DecimalForm& form, int P) {
  const std::uint64_t unit = PowerOfTen(kFormDigits - P);
  std::uint64_t q = form.digits / unit;
  if (P < kFormDigits && (form.digits / (unit / 10)) % 10 >= 5) ++q;
  if (q == PowerOfTen(P)) {
    q = 1;
    ++form.X;
  }
  while (q % 10 == 0) q /= 10;
  std::u16string digits;
  for (; q != 0; q /= 10) digits.insert(digits.begin(), char16_t(u'0' + q % 10));
  return digits;
}

}  // namespace rgr
