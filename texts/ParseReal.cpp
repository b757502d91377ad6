// Reading a real entry. The digits accumulate as M = M*10 + digit in extended
// precision, M is scaled by 10^(exponent - fraction digits) in the three steps of
// DecimalScaling.h and rounded to double once. An exponent takes digits only until
// its value reaches 500, so a longer one leaves a digit over and is rejected; an
// extended overflow rejects the text, a double overflow is FloatingPointOverflow.
#include <cmath>

#include "ConversionError.h"
#include "DecimalScaling.h"
#include "NumberTexts.h"
#include "computation/Extended.h"
#include "computation/FpuControl.h"

namespace rgr {

namespace {

using x87::Ext;

class Reader {
 public:
  explicit Reader(std::u16string_view s) : s_(s) {}
  bool At(char16_t c) const { return i_ < s_.size() && s_[i_] == c; }
  bool AtDigit() const { return i_ < s_.size() && s_[i_] >= u'0' && s_[i_] <= u'9'; }
  bool AtEnd() const { return i_ == s_.size(); }
  int Digit() { return s_[i_++] - u'0'; }
  bool Take(char16_t c) { return At(c) ? (++i_, true) : false; }
  void SkipBlanks() {
    while (Take(u' ')) {}
  }
  // +1, -1, or 0 when no sign stands here.
  int Sign() { return Take(u'+') ? 1 : Take(u'-') ? -1 : 0; }

 private:
  std::u16string_view s_;
  std::size_t i_ = 0;
};

constexpr int kExponentDigitLimit = 500;
constexpr long long kUnderflowsToZero = -5120;

[[gnu::noinline]] double ParseRealBody(std::u16string_view text, char16_t separator) {
  auto reject = [text] {
    throw ConversionError(u"'" + std::u16string(text) + u"' is not a valid floating point value");
  };
  Reader r(text);
  r.SkipBlanks();
  const bool negative = r.Sign() < 0;

  Ext M = 0;
  bool mantissa = false;
  long long fractionDigits = 0;
  while (r.AtDigit()) {
    M = M * 10 + r.Digit();
    mantissa = true;
  }
  if (r.Take(separator)) {
    mantissa = true;
    for (; r.AtDigit(); ++fractionDigits) M = M * 10 + r.Digit();
  }
  if (!mantissa) reject();

  int exponent = 0;
  if (r.Take(u'E') || r.Take(u'e')) {
    const bool negativeExponent = r.Sign() < 0;
    while (r.AtDigit() && exponent < kExponentDigitLimit) exponent = exponent * 10 + r.Digit();
    if (negativeExponent) exponent = -exponent;
  }
  r.SkipBlanks();
  if (!r.AtEnd()) reject();

  const long long n = exponent - fractionDigits;
  Ext v = n <= kUnderflowsToZero ? 0.0L : ScaleByPowerOfTen(M, int(n));
  if (std::isinf(M) || std::isinf(v)) reject();
  if (negative) v = -v;
  return x87::Store(v);
}

}  // namespace

double ParseReal(std::u16string_view text, char16_t separator) {
  x87::ExtendedPrecision guard;
  return ParseRealBody(text, separator);
}

}  // namespace rgr
