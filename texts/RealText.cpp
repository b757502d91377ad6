// Writing a real number with P significant digits: the 18-digit decimal form rounded to
// P digits (a 5 in digit P+1 rounds away from zero), laid out fixed-point for decimal
// exponents -3..P and scientific otherwise, the exponent without leading zeros or "+".
#include <cmath>

#include "DecimalForm.h"
#include "NumberTexts.h"

namespace rgr {

namespace {

std::u16string Layout(const std::u16string& digits, int X, int P, char16_t separator) {
  const int count = int(digits.size());
  std::u16string out;
  if (X > P || X < -3) {
    out += digits[0];
    if (count > 1) out += separator + digits.substr(1);
    out += u'E';
    out += IntegerText(X - 1);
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
  DecimalForm form = DecimalFormOf(std::fabs(value));
  const std::u16string digits = RoundedDigits(form, P);
  return (value < 0 ? u"-" : u"") + Layout(digits, form.X, P, separator);
}

}  // namespace rgr
