/*
 * Checks RealText at 15, 10 and 6 significant digits in two ways. A table fixes the layout, the
 * separator, the sign and the special values. A random test then compares digits and decimal
 * exponent with an independent result: ExactDecimal expands the double through the C library,
 * RoundExactly rounds that in decimal, and FromRealText brings the text under test to the same
 * Digits form. Values too close to a tie are left out of the random test.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "TextHelpers.h"
#include "texts/NumberTexts.h"

namespace rgr {
namespace {

using test::Ascii;
using test::U16;
using test::WithSeparator;

struct Case {
  const char* name;
  double value;
  const char16_t* p15;  // written with "," as the separator
  const char16_t* p10;
  const char16_t* p6;
};

// The layout follows the rounded value and the precision. 1e14 has fifteen integer digits, so it
// is written out at 15 but becomes 1E14 at 10 and 6; 999999.5 rounds at 6 digits to a seven-digit
// number and becomes 1E6. Small values stay in fixed point down to 0.0001. 99999.95 is stored
// slightly below the tie, so 6 digits give 99999,9.
const Case kCases[] = {
    {"zero", 0.0, u"0", u"0", u"0"},
    {"negative zero", -0.0, u"0", u"0", u"0"},
    {"one", 1.0, u"1", u"1", u"1"},
    {"minus two and a half", -2.5, u"-2,5", u"-2,5", u"-2,5"},
    {"one tenth", 0.1, u"0,1", u"0,1", u"0,1"},
    {"one third", 1.0 / 3, u"0,333333333333333", u"0,3333333333", u"0,333333"},
    {"two thirds", 2.0 / 3, u"0,666666666666667", u"0,6666666667", u"0,666667"},
    {"six digits", 123456, u"123456", u"123456", u"123456"},
    {"seven digits", 1234567, u"1234567", u"1234567", u"1,23457E6"},
    {"seven digits ending in a tie", 1234565, u"1234565", u"1234565", u"1,23457E6"},
    {"negative tie goes away from zero", -1234565, u"-1234565", u"-1234565", u"-1,23457E6"},
    {"rounding carries into a new digit", 999999.5, u"999999,5", u"999999,5", u"1E6"},
    {"stored just below a tie", 99999.95, u"99999,95", u"99999,95", u"99999,9"},
    {"one thousandth", 0.001, u"0,001", u"0,001", u"0,001"},
    {"smallest fixed-point exponent", 0.0001, u"0,0001", u"0,0001", u"0,0001"},
    {"scientific below it", 0.00001234, u"1,234E-5", u"1,234E-5", u"1,234E-5"},
    {"ten to the minus seven", 0.0000001, u"1E-7", u"1E-7", u"1E-7"},
    {"ten to the fourteen", 1e14, u"100000000000000", u"1E14", u"1E14"},
    {"ten to the fifteen", 1e15, u"1E15", u"1E15", u"1E15"},
    {"ten to the twenty", 1e20, u"1E20", u"1E20", u"1E20"},
    {"large", 1.5e300, u"1,5E300", u"1,5E300", u"1,5E300"},
    {"small negative", -1e-10, u"-1E-10", u"-1E-10", u"-1E-10"},
    {"sum of tenths", 0.1 + 0.2, u"0,3", u"0,3", u"0,3"},
    {"pi to fifteen digits", 3.14159265358979, u"3,14159265358979", u"3,141592654", u"3,14159"},
    {"eleven digits", 12345678901, u"12345678901", u"1,23456789E10", u"1,23457E10"},
    {"ten nines and a half", 9999999999.5, u"9999999999,5", u"1E10", u"1E10"},
    {"largest double", DBL_MAX, u"1,79769313486232E308", u"1,797693135E308", u"1,79769E308"},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min(), u"4,94065645841247E-324",
     u"4,940656458E-324", u"4,94066E-324"},
    {"positive infinity", HUGE_VAL, u"INF", u"INF", u"INF"},
    {"negative infinity", -HUGE_VAL, u"-INF", u"-INF", u"-INF"},
    {"NaN", std::nan(""), u"NAN", u"NAN", u"NAN"},
    {"negative NaN", -std::nan(""), u"NAN", u"NAN", u"NAN"},
};

TEST(RealText, Table) {
  for (char16_t separator : {u',', u'.'}) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + " with " + char(separator));
      // Both sides go through Ascii so that a mismatch prints as readable text.
      EXPECT_EQ(Ascii(RealText(c.value, 15, separator)), Ascii(WithSeparator(c.p15, separator)));
      EXPECT_EQ(Ascii(RealText(c.value, 10, separator)), Ascii(WithSeparator(c.p10, separator)));
      EXPECT_EQ(Ascii(RealText(c.value, 6, separator)), Ascii(WithSeparator(c.p6, separator)));
    }
  }
}

// The significant digits and decimal exponent X (value = 0.d1d2... * 10^X) of a text,
// whichever layout it has.
struct Digits {
  std::string digits;
  int X;
  // Equality works on the texts because both sides drop leading and trailing zeros.
  bool operator==(const Digits&) const = default;
};

// The text must hold a nonzero digit, or the searches below find nothing; the caller skips zero,
// infinities and NaN. The sign is dropped. "-1,23457E6" gives digits 123457 and X = 1 - 0 + 6 = 7,
// "0,001" gives digits 1 and X = 1 - 3 + 0 = -2.
Digits FromRealText(const std::string& text) {
  std::string s = text[0] == '-' ? text.substr(1) : text;
  int exponent = 0;
  if (const auto e = s.find('E'); e != std::string::npos) {
    exponent = std::stoi(s.substr(e + 1));
    s.resize(e);
  }
  const auto point = s.find(',');
  std::string all = s;
  // Without a separator the whole text is the integer part.
  int intDigits = int(s.size());
  if (point != std::string::npos) {
    all = s.substr(0, point) + s.substr(point + 1);
    intDigits = int(point);
  }
  const auto first = all.find_first_not_of('0');
  const auto last = all.find_last_not_of('0');
  // Each leading zero removed moves the first digit one place to the right, hence the subtraction.
  return {all.substr(first, last - first + 1), intDigits - int(first) + exponent};
}

// The exact decimal expansion, from the C library's correctly rounded conversion with
// 26 significant digits.
struct Exact {
  std::string digits;  // 26 digits
  int X;
};

// Takes a magnitude because a minus sign would shift the fixed positions used below.
Exact ExactDecimal(double magnitude) {
  char s[64];
  std::snprintf(s, sizeof s, "%.25e", magnitude);
  std::string t(s);
  const auto e = t.find('e');
  // Skips the decimal point at index 1, leaving 1 + 25 digits. The exponent grows by one because
  // printf writes d.ddd and X counts from 0.ddd.
  return {t.substr(0, 1) + t.substr(2, e - 2), std::stoi(t.substr(e + 1)) + 1};
}

// Rounds the exact expansion to P digits, a tie going away from zero. Returns false
// where the 18-digit intermediate may decide differently: within two units of the
// 18th digit from a tie.
bool RoundExactly(const Exact& exact, int P, Digits& out) {
  // Digits P+1 to 18: three of them for P = 15, so half becomes 500; twelve for P = 6, which still
  // fits 64 bits.
  const std::string tail = exact.digits.substr(P, 18 - P);
  const std::int64_t t = std::stoll(tail);
  std::int64_t half = 5;
  for (int i = 1; i < 18 - P; ++i) half *= 10;
  // The digits after the 18th are cut off, so t stands for values from t up to t + 1. That makes
  // the window lopsided: for half = 500, t from 498 to 501 covers 498 up to 502.
  if (t >= half - 2 && t <= half + 1) return false;
  std::string head = exact.digits.substr(0, P);
  int X = exact.X;
  if (t >= half) {
    // Adds one to the last kept digit in decimal: nines turn to zero until a smaller digit takes
    // the carry, as 129999 becomes 130000.
    int i = P - 1;
    while (i >= 0 && head[i] == '9') head[i--] = '0';
    // Every digit was a nine: 999999.7 at 6 digits goes from X = 6 to digits 1 with X = 7, which
    // is 1E6.
    if (i < 0) {
      head = "1";
      ++X;
    } else {
      ++head[i];
    }
  }
  const auto last = head.find_last_not_of('0');
  out = {head.substr(0, last + 1), X};
  return true;
}

TEST(RealText, MatchesExactDecimalRoundingAwayFromTies) {
  // The fixed seed repeats the same engine sequence on each run, so a failure can be reproduced.
  std::mt19937_64 random(15122026);
  std::uniform_real_distribution<double> moderate(-1e7, 1e7);
  int compared = 0;
  for (int i = 0; i < 300000; ++i) {
    double v;
    // Odd rounds draw values of everyday size; even rounds take 64 random bits as a double, which
    // spreads the exponents over the whole range, subnormals included, and sometimes gives an
    // infinity or a NaN.
    if (i % 2) {
      v = moderate(random);
    } else {
      const std::uint64_t bits = random();
      std::memcpy(&v, &bits, sizeof v);
    }
    if (!std::isfinite(v) || v == 0) continue;
    // The sign is left out on both sides here; the table covers it.
    const Exact exact = ExactDecimal(std::fabs(v));
    for (int P : {15, 10, 6}) {
      Digits expected;
      if (!RoundExactly(exact, P, expected)) continue;
      const std::string text = Ascii(RealText(v, P, u','));
      ASSERT_EQ(FromRealText(text), expected) << test::Bits(v) << " P=" << P << " " << text;
      ++compared;
    }
  }
  // Guards against the skips emptying the test: 300000 values at three precisions give at most
  // 900000 comparisons, and few should fall near a tie.
  EXPECT_GT(compared, 800000);
}

}  // namespace
}  // namespace rgr
