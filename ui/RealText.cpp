// Writing a real number with P significant digits. First an 18-digit decimal form:
// the magnitude is scaled by 10^(18-E) in extended precision, E estimated from the
// binary exponent, and rounded to an integer (ties to even), dividing by ten once more
// when that reaches 10^18. Then the 18 digits are rounded to P, a 5 in digit P+1
// rounding away from zero, and laid out fixed-point for decimal exponents -3..P,
// scientific otherwise. The 18th digit may be one unit off an exact rounding; these
// steps, not exact arithmetic, decide the rare ties that depend on it.
#include <cmath>
#include <cstdint>

#include "DecimalScaling.h"
#include "Extended.h"
#include "FpuControl.h"
#include "NumberTexts.h"

namespace rgr {

namespace {

using x87::Ext;

constexpr int kFormDigits = 18;

constexpr std::uint64_t PowerOfTen(int k) {
  std::uint64_t p = 1;
  while (k-- > 0) p *= 10;
  return p;
}

struct DecimalForm {
  std::uint64_t digits;  // kFormDigits digits, the first nonzero
  int X;                 // magnitude = 0.d1d2... * 10^X
};

[[gnu::noinline]] DecimalForm Decimal(double magnitude) {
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

// The form's digits rounded to P, trailing zeros dropped.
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

std::u16string Layout(const std::u16string& digits, int X, int P, char16_t separator) {
  const int count = int(digits.size());
  std::u16string out;
  if (X > P || X < -3) {
    out += digits[0];
    if (count > 1) out += separator + digits.substr(1);
    out += u'E';
    if (X - 1 < 0) out += u'-';
    out += IntegerText(X - 1 < 0 ? 1 - X : X - 1);
  } else if (X >= 1) {
    out = digits.substr(0, X);
    if (count < X) out.append(X - count, u'0');
    if (count > X) out += separator + digits.substr(X);
  } else {
    out = u"0";
    out += separator;
    out.append(-X, u'0');
    out += digits;
  }
  return out;
}

}  // namespace

std::u16string RealText(double value, int P, char16_t separator) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  if (value == 0) return u"0";
  P = P < 1 ? 1 : P > kFormDigits ? kFormDigits : P;
  DecimalForm form;
  {
    x87::ExtendedPrecision guard;
    form = Decimal(std::fabs(value));
  }
  const std::u16string digits = RoundedDigits(form, P);
  return (value < 0 ? u"-" : u"") + Layout(digits, form.X, P, separator);
}

}  // namespace rgr
