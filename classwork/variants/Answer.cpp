#include "classwork/variants/Answer.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <locale.h>  // newlocale, for strtold_l
#include <stdlib.h>  // strtold_l

#include "classwork/variants/Fields.h"

namespace rgr {

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
// Keeps the sum of a written exponent and the count of digits far from overflow.
constexpr std::int64_t kExponentCap = std::int64_t(1) << 40;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Correctly rounded by the C library, to infinity or zero beyond the range, whatever the
// locale's decimal separator; not by std::from_chars, which gives up on a subnormal.
long double NearestValue(const std::string& digits, int exponent) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string text = digits + "e" + std::to_string(std::int64_t(exponent) - std::int64_t(digits.size()));
  return strtold_l(text.c_str(), nullptr, c);
}

}  // namespace

WrittenNumber ReadWrittenNumber(std::u16string_view text) {
  text = TrimBlanks(text);
  WrittenNumber number;
  if (text.empty()) return number;
  number.kind = WrittenNumber::NotNumber;
  std::size_t i = 0;
  const bool negative = text[i] == u'-';
  if (text[i] == u'-' || text[i] == u'+') ++i;
  std::string written;  // every digit before the exponent
  std::size_t integral = std::u16string_view::npos;  // how many of them stand before the mark
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i]))
      written += char(text[i]);
    else if ((text[i] == u',' || text[i] == u'.') && integral == std::u16string_view::npos)
      integral = written.size();
    else
      break;
  }
  if (written.empty()) return number;
  if (integral == std::u16string_view::npos) integral = written.size();
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
    ++i;
    const bool below = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
    if (i == text.size() || !IsDigit(text[i])) return number;
    for (; i < text.size() && IsDigit(text[i]); ++i) exponent = std::min(exponent * 10 + (text[i] - u'0'), kExponentCap);
    if (below) exponent = -exponent;
  }
  if (i != text.size()) return number;
  number.kind = WrittenNumber::Number;
  const std::size_t first = written.find_first_not_of('0');
  if (first == std::string::npos) return number;  // zero, whatever its sign and exponent
  const std::size_t last = written.find_last_not_of('0');
  exponent += std::int64_t(integral) - std::int64_t(first);
  if (exponent < std::numeric_limits<int>::min() || exponent > std::numeric_limits<int>::max()) {
    number.kind = WrittenNumber::NotNumber;
    return number;
  }
  number.negative = negative;
  number.digits = written.substr(first, last - first + 1);
  number.exponent = int(exponent);
  number.value = NearestValue(number.digits, number.exponent);
  if (negative) number.value = -number.value;
  return number;
}

bool SameValue(const WrittenNumber& a, const WrittenNumber& b) {
  return a.kind == WrittenNumber::Number && b.kind == WrittenNumber::Number && a.negative == b.negative &&
         a.digits == b.digits && a.exponent == b.exponent;
}

long double RelativeDifference(const WrittenNumber& given, const WrittenNumber& expected) {
  if (SameValue(given, expected)) return 0;
  if (given.kind != WrittenNumber::Number || expected.kind != WrittenNumber::Number || expected.value == 0)
    return kInfinity;
  const long double difference = std::fabs(given.value - expected.value) / std::fabs(expected.value);
  return std::isnan(difference) ? kInfinity : difference;
}

}  // namespace rgr
