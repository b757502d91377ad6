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
  // Significant digits as typed, 0 for zero: trailing zeros count after a decimal mark
  // ("1,50E3" has 3, "1500." 4), not at the end of an integer without one ("1500" has 2).
  int significant = 0;
};

// As people type a number: blanks around (the no-break, narrow no-break and thin spaces
// too) and between digits, which group them ("13,334 896 12"); a sign, the minus also
// as U+2212 or an en dash; digits with at most one decimal mark, "," or "." whatever the
// locale; an exponent after "E", "e" or the Cyrillic "Е", "е", or as "·10^k", "×10^k"
// or "*10^k". The window's own texts ("1,234567891E-5", "0", "-3,5") read too. A
// number whose exponent does not fit an int is NotNumber.
WrittenNumber ReadWrittenNumber(std::u16string_view text);

// A double's exact decimal expansion, every digit of it and no zero after; zero for ±0.
WrittenNumber ExactNumber(double value);

// Exact decimal equality of two numbers: "0,50", "0.5" and "5E-1" are the same.
bool SameValue(const WrittenNumber& a, const WrittenNumber& b);

// Whether every significant digit of `given`, to the last one typed, is right: it lies
// within half a unit of that digit of `exact` (the bound itself included, as either
// rounding of a tie gives it). Decided in exact decimal arithmetic. False for a zero
// `given`.
bool DigitsRight(const WrittenNumber& given, const WrittenNumber& exact);

// |given − expected| / |expected| in extended arithmetic: 0 for the same value, +inf when
// expected is zero and given is not, or when either is not a number.
long double RelativeDifference(const WrittenNumber& given, const WrittenNumber& expected);

}  // namespace rgr
