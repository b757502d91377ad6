#include "computation/ExtendedSum.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

#include "computation/FpuControl.h"

namespace rgr {
namespace {

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// What the x87 unit stores: the operands never leave it before the final rounding.
double InUnit(double a, double b) {
  double r;
  asm("fldl %1\n\tfaddl %2\n\tfstpl %0" : "=m"(r) : "m"(a), "m"(b) : "st");
  return r;
}

struct Case {
  const char* name;
  double a, b;
  bool roundedTwice;  // the unit's result differs from the correctly rounded sum
};

// 64-bit rounding that lands on a halfway point between doubles, from either side and
// in either binade of a power of two, at the top of the range and among subnormals;
// sums just clear of it; and the sums no rounding touches.
const Case kCases[] = {
    {"tie_above_one_goes_down_to_even", 1.0, 0x1p-53 + 0x1p-64, true},
    {"just_under_the_tie_goes_down", 1.0, 0x1p-53 + 0x1p-65, true},
    {"clear_of_the_tie_rounds_once", 1.0, 0x1p-53 + 0x1p-62, false},
    {"exactly_halfway_goes_to_even", 1.0, 0x1p-53, false},
    {"tie_to_odd_neighbour_goes_up", 1.0 + 0x1p-52, 0x1p-53 - 0x1p-65, true},
    {"negative_mirror", -1.0, -(0x1p-53 + 0x1p-64), true},
    {"below_a_power_of_two", 1.0, -(0x1p-54 + 0x1p-65), true},
    {"below_a_power_of_two_clear", 1.0, -(0x1p-54 + 0x1p-62), false},
    {"largest_double_overflows", DBL_MAX, 0x1p970 - 0x1p958, true},
    {"largest_double_holds", DBL_MAX, 0x1p970 - 0x1p961, false},
    {"tiny_sum_with_subnormal_error", 0x1p-1000, 0x1p-1053 + 0x1p-1064, true},
    {"subnormal_sum", 0x1p-1074, 0x1p-1060, false},
    {"cancels_to_zero", 0.1, -0.1, false},
    {"negative_zeros", -0.0, -0.0, false},
    {"mixed_zeros", -0.0, 0.0, false},
    {"exact_node", 0.375, 0x1p-22, false},
    {"infinity", INFINITY, 1.0, false},
    {"opposite_infinities", INFINITY, -INFINITY, false},
    {"nan", NAN, 1.0, false},
};

class SumInTheUnit : public testing::TestWithParam<Case> {
 protected:
  x87::ExtendedPrecision precision_;
};

TEST_P(SumInTheUnit, GivesTheUnitsBits) {
  const Case& c = GetParam();
  const double unit = InUnit(c.a, c.b);
  EXPECT_EQ(Bits(x87::Sum(c.a, c.b)), Bits(unit)) << std::hexfloat << x87::Sum(c.a, c.b) << " vs " << unit;
  if (!std::isnan(unit)) {
    EXPECT_EQ(Bits(c.a + c.b) != Bits(unit), c.roundedTwice);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SumInTheUnit, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Random operands of every relation in size, and operands built to put the exact sum
// within a few 64-bit units of a halfway point.
TEST(SumInTheUnitProperty, MatchesTheUnitOnRandomAndNearHalfwaySums) {
  x87::ExtendedPrecision precision;
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-1070, 1020), offset(-80, 80), near(-40, 40);
  int twice = 0;
  for (int n = 0; n < 1'000'000; ++n) {
    const double sign = (random() & 1) ? 1.0 : -1.0;
    const double a = sign * std::ldexp(mantissa(random), exponent(random));
    double b;
    switch (n % 3) {
      case 0:  // any size against any other
        b = ((random() & 1) ? 1.0 : -1.0) * std::ldexp(mantissa(random), std::ilogb(a) + offset(random));
        break;
      case 1: {  // half a unit of a, give or take some 64-bit units
        const int e = std::ilogb(a) - 52;
        b = ((random() & 1) ? 1.0 : -1.0) * (std::ldexp(1.0, e - 1) + near(random) * std::ldexp(1.0, e - 12));
        break;
      }
      default: {  // a quarter unit below a power of two
        const double p = std::copysign(std::ldexp(1.0, std::ilogb(a)), a);
        const int e = std::ilogb(a) - 52;
        b = -std::copysign(std::ldexp(1.0, e - 2) + near(random) * std::ldexp(1.0, e - 13), a);
        const double unit = InUnit(p, b);
        ASSERT_EQ(Bits(x87::Sum(p, b)), Bits(unit)) << std::hexfloat << p << " + " << b;
        twice += Bits(p + b) != Bits(unit);
        continue;
      }
    }
    const double unit = InUnit(a, b);
    ASSERT_EQ(Bits(x87::Sum(a, b)), Bits(unit)) << std::hexfloat << a << " + " << b;
    twice += Bits(a + b) != Bits(unit);
  }
  // The near-halfway operands must really have met sums that round twice.
  EXPECT_GT(twice, 1000);
}

}  // namespace
}  // namespace rgr
