/*
 * Checks how a number becomes the text of an axis label, by comparing AxisLabelText with a table
 * of values and expected texts. The decimal and the group separator are passed as arguments, and
 * test::Ascii turns the UTF-16 result into a plain string that a failure can print.
 */
#include "texts/AxisLabelText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TextHelpers.h"

namespace rgr {
namespace {

TEST(AxisLabelText, Pattern) {
  struct Case {
    const char* name;
    double value;
    const char* text;  // with "," as the decimal and "." as the group separator
  };
  // 0.0625 is exact in binary, so it is a true tie: 62.5 thousandths become 63, away from zero,
  // where rounding to even would give 62. 12345678901234567 lies above 2^53, where doubles are two
  // apart, so it is stored as 12345678901234568 and the text ends in 568.
  const Case cases[] = {
      {"zero", 0.0, "0"},
      {"negative zero", -0.0, "0"},
      {"integer", 5, "5"},
      {"three decimals", 0.125, "0,125"},
      {"rounded to three decimals", 2.71828, "2,718"},
      {"trailing zeros dropped", 1.5, "1,5"},
      {"half away from zero", 0.0625, "0,063"},
      {"negative half away from zero", -0.0625, "-0,063"},
      {"below half a thousandth", 0.0004, "0"},
      {"half a thousandth", 0.0005, "0,001"},
      {"far below", 1e-200, "0"},
      {"rounding carries into the integer", 9.9996, "10"},
      {"three integer digits, one group", 123.5, "123,5"},
      {"thousands", 1234.5, "1.234,5"},
      {"five integer digits", 12345.678, "12.345,678"},
      {"six integer digits, two whole groups", -123456, "-123.456"},
      {"millions", -1234567, "-1.234.567"},
      {"exactly a thousand", 1000, "1.000"},
      {"seventeen digits", 12345678901234567.0, "12.345.678.901.234.568"},
      {"eighteen integer digits, the most the pattern holds", 5e17, "500.000.000.000.000.000"},
      {"nineteen integer digits", 5e18, "5E18"},
      {"beyond eighteen integer digits", 1e20, "1E20"},
      {"infinity", HUGE_VAL, "INF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(test::Ascii(AxisLabelText(c.value, u',', u'.')), c.text);
  }
}

TEST(AxisLabelText, WithoutGrouping) {
  // 0 as the group separator leaves the thousands unmarked.
  EXPECT_EQ(test::Ascii(AxisLabelText(1234.5, u'.', 0)), "1234.5");
}

}  // namespace
}  // namespace rgr
