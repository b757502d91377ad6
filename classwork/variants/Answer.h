// A number as a student writes it in the answer column, to be checked against the one
// the program computes.
#pragma once

#include <string>
#include <string_view>

namespace rgr {

struct WrittenNumber {
  enum Kind { Empty, Number, NotNumber } kind = Empty;
  bool negative = false;  // never for zero
  std::string digits;     // significant digits, no leading or trailing zeros ("" for zero)
  int exponent = 0;       // value = 0.digits × 10^exponent
  long double value = 0;  // the nearest extended value; infinite or zero beyond its range
};

// Blanks around; an optional sign; digits with at most one decimal mark, "," or "."
// whatever the locale; an optional exponent, "E" or "e" with an optional sign. No digit
// grouping. The window's own texts ("1,234567891E-5", "0", "-3,5") read too. A number
// whose exponent does not fit an int is NotNumber.
WrittenNumber ReadWrittenNumber(std::u16string_view text);

// Exact decimal equality of two numbers: "0,50", "0.5" and "5E-1" are the same.
bool SameValue(const WrittenNumber& a, const WrittenNumber& b);

// |given − expected| / |expected| in extended arithmetic: 0 for the same value, +inf when
// expected is zero and given is not, or when either is not a number.
long double RelativeDifference(const WrittenNumber& given, const WrittenNumber& expected);

}  // namespace rgr
