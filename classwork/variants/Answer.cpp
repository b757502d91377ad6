#include "classwork/variants/Answer.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#ifndef _WIN32
#include <locale.h>  // newlocale, for strtold_l
#include <stdlib.h>  // strtold_l
#endif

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
  const std::string text = digits + "e" + std::to_string(std::int64_t(exponent) - std::int64_t(digits.size()));
#ifdef _WIN32
  // MinGW's own strtold, of the x87 format; the text has no separator a locale could
  // name otherwise.
  return std::strtold(text.c_str(), nullptr);
#else
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtold_l(text.c_str(), nullptr, c);
#endif
}

// The spaces a word processor or a spreadsheet puts where a blank is typed.
char16_t Blank(char16_t c) { return c == u'\u00A0' || c == u'\u202F' || c == u'\u2009' ? u' ' : c; }

bool IsMinus(char16_t c) { return c == u'-' || c == u'\u2212' || c == u'\u2013'; }

// "·10^", "×10^" or "*10^", blanks around the sign allowed: the length, or 0.
std::size_t PowerOfTenMark(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  if (i == text.size() || (text[i] != u'\u00B7' && text[i] != u'\u00D7' && text[i] != u'*')) return 0;
  ++i;
  while (i < text.size() && text[i] == u' ') ++i;
  return text.substr(i).starts_with(u"10^") ? i + 3 : 0;
}

std::size_t ExponentMark(std::u16string_view text) {
  if (text.empty()) return 0;
  const char16_t c = text[0];
  if (c == u'E' || c == u'e' || c == u'\u0415' || c == u'\u0435') return 1;
  return PowerOfTenMark(text);
}

}  // namespace

WrittenNumber ReadWrittenNumber(std::u16string_view typed) {
  std::u16string blanked(typed);
  for (char16_t& c : blanked) c = Blank(c);
  const std::u16string_view text = TrimBlanks(blanked);
  WrittenNumber number;
  if (text.empty()) return number;
  number.kind = WrittenNumber::NotNumber;
  std::size_t i = 0;
  const bool negative = IsMinus(text[i]);
  if (negative || text[i] == u'+') ++i;
  std::string written;  // every digit before the exponent
  std::size_t integral = std::u16string_view::npos;  // how many of them stand before the mark
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      written += char(text[i]);
    } else if ((text[i] == u',' || text[i] == u'.') && integral == std::u16string_view::npos) {
      integral = written.size();
    } else if (text[i] == u' ' && i > 0 && IsDigit(text[i - 1])) {
      const std::size_t next = text.find_first_not_of(u' ', i);
      if (next == std::u16string_view::npos || !IsDigit(text[next])) break;
      i = next - 1;  // blanks grouping digits
    } else {
      break;
    }
  }
  if (written.empty()) return number;
  const bool marked = integral != std::u16string_view::npos;
  if (!marked) integral = written.size();
  std::int64_t exponent = 0;
  if (const std::size_t mark = ExponentMark(text.substr(i)); mark > 0) {
    i += mark;
    const bool below = i < text.size() && IsMinus(text[i]);
    if (i < text.size() && (below || text[i] == u'+')) ++i;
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
  number.significant = int((marked ? written.size() - 1 : last) - first + 1);
  number.exponent = int(exponent);
  number.value = NearestValue(number.digits, number.exponent);
  if (negative) number.value = -number.value;
  return number;
}

WrittenNumber ExactNumber(double value) {
  if (!std::isfinite(value)) {
    WrittenNumber none;
    none.kind = WrittenNumber::NotNumber;
    return none;
  }
  // glibc prints a double's every digit exactly; 767 significant ones are the most any has.
  char text[800];
  std::snprintf(text, sizeof text, "%.767e", value);
  WrittenNumber exact = ReadWrittenNumber(std::u16string(text, text + std::char_traits<char>::length(text)));
  exact.significant = int(exact.digits.size());  // the zeros printed after them are no digits of the double
  return exact;
}

bool DigitsRight(const WrittenNumber& given, const WrittenNumber& exact) {
  using boost::multiprecision::cpp_int;
  if (given.kind != WrittenNumber::Number || exact.kind != WrittenNumber::Number || given.digits.empty()) return false;
  // Numbers a power of ten or more apart differ by more than any digit of the nearer.
  // Nor is zero within half a unit of any digit but zeros.
  if (exact.digits.empty() || std::abs(std::int64_t(given.exponent) - exact.exponent) > 1) return false;
  const auto lastDigit = [](const WrittenNumber& n) {
    return std::int64_t(n.exponent) - std::int64_t(n.digits.size());
  };
  const std::int64_t both = std::min(lastDigit(given), lastDigit(exact));
  // Judged to the last digit typed. Below both numbers' last digits only equality is
  // within half a unit, as it is one place below them: judged there, a long run of typed
  // zeros costs no arithmetic.
  const std::int64_t unit = std::max(std::int64_t(given.exponent) - given.significant, both - 1);
  const std::int64_t last = std::min(both, unit);
  const auto scaled = [&](const WrittenNumber& n) {
    cpp_int v(n.digits);
    v *= boost::multiprecision::pow(cpp_int(10), unsigned(lastDigit(n) - last));
    return n.negative ? cpp_int(-v) : v;
  };
  const cpp_int difference = abs(scaled(given) - scaled(exact));
  return 2 * difference <= boost::multiprecision::pow(cpp_int(10), unsigned(unit - last));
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
