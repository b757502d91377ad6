#include "AxisLabelText.h"

#include <cmath>

#include "DecimalForm.h"
#include "NumberTexts.h"

namespace rgr {

namespace {

constexpr int kDecimals = 3;

std::u16string Grouped(const std::u16string& integer, char16_t group) {
  if (group == 0) return integer;
  std::u16string out;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0) out += group;
    out += integer[i];
  }
  return out;
}

}  // namespace

std::u16string AxisLabelText(double value, char16_t decimalSeparator, char16_t groupSeparator) {
  if (!std::isfinite(value)) return RealText(value, 15, decimalSeparator);
  if (value == 0) return u"0";
  DecimalForm form = DecimalFormOf(std::fabs(value));
  if (form.X > kFormDigits) return RealText(value, 15, decimalSeparator);

  // Digits down to the third decimal; P = 0 keeps only the rounding of the first digit.
  const int P = form.X + kDecimals;
  if (P < 0 || (P == 0 && form.digits < 5 * 100000000000000000ull)) return u"0";
  // At P = 0 the first digit is 5 or more: the value rounds up to one unit of 10^X.
  const std::u16string digits =
      P == 0 ? std::u16string(1, u'1') : RoundedDigits(form, P > kFormDigits ? kFormDigits : P);
  if (P == 0) form.X += 1;

  const int X = form.X;
  std::u16string integer = X <= 0 ? u"0" : digits.substr(0, X);
  if (X > int(digits.size())) integer.append(X - digits.size(), u'0');
  std::u16string fraction;
  if (X < 0) fraction.append(-X, u'0');
  if (int(digits.size()) > X) fraction += digits.substr(X > 0 ? X : 0);

  std::u16string out = value < 0 ? u"-" : u"";
  out += Grouped(integer, groupSeparator);
  if (!fraction.empty()) out += decimalSeparator + fraction;
  return out;
}

}  // namespace rgr
