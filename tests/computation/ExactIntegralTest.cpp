// The closed form against what is known of the integral without it: a 50-digit
// quadrature where the value is a double or rounds to one, with the sign of the zero it
// may round to; elementary bounds on the integrand where the value is far below the
// smallest subnormal or beyond the largest double.
#include "computation/ExactIntegral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>

namespace rgr {
namespace {

using Big = boost::multiprecision::cpp_bin_float_50;

struct Limits {
  const char* name;
  double C, D;
};

std::string RowName(const testing::TestParamInfo<Limits>& info) { return info.param.name; }

// Below D - 120 the integrand adds less than 1e-45 of the integral from there to D for
// any D of the rows here, so a limit further below is taken as D - 120.
Big Quadrature(double C, double D) {
  if (C > D) return -Quadrature(D, C);
  const Big a = std::max(Big(C), Big(D) - 120), b = D;
  // Pieces of at most a sixth of a period of cos(12x), each to the full 50 digits. A
  // piece is mapped onto [0, 1]: over a piece a few doubles wide the nodes themselves
  // would otherwise differ in only the last digits.
  const int pieces = std::max(1, int(std::ceil(double(b - a) * 12)));
  const Big h = (b - a) / pieces;
  Big sum = 0;
  for (int i = 0; i < pieces; ++i) {
    const Big from = a + h * i;
    auto f = [&](const Big& t) {
      const Big x = from + h * t, c = cos(6 * x);
      return x * x * exp(x) * c * c;
    };
    sum += h * boost::math::quadrature::gauss_kronrod<Big, 61>::integrate(f, Big(0), Big(1), 10, Big(1e-45));
  }
  return sum;
}

// v is the double nearest q, and a zero has the sign of q.
testing::AssertionResult Nearest(double v, const Big& q) {
  const Big here = abs(q - Big(v));
  if (here > abs(q - Big(std::nextafter(v, INFINITY))) || here > abs(q - Big(std::nextafter(v, -INFINITY))))
    return testing::AssertionFailure() << v << " is not the double nearest " << q.str(30);
  if (std::signbit(v) != (q < 0)) return testing::AssertionFailure() << v << " has not the sign of " << q.str(30);
  return testing::AssertionSuccess();
}

class ExactValue : public testing::TestWithParam<Limits> {};

TEST_P(ExactValue, IsTheDoubleNearestTheIntegral) {
  const Limits& l = GetParam();
  const ExactIntegral exact(l.C, l.D);
  const Big q = Quadrature(l.C, l.D);
  ASSERT_TRUE(exact.InRange());
  EXPECT_TRUE(Nearest(exact.Value(), q));
  // An estimate a millionth off (the value itself where that is lost in a subnormal or
  // a zero), and the smallest subnormal: their errors, correctly rounded.
  for (const double estimate : {exact.Value() * (1 + 1e-6), DBL_TRUE_MIN}) {
    SCOPED_TRACE(estimate);
    EXPECT_TRUE(Nearest(exact.ErrorOf(estimate), Big(estimate) - q));
  }
}

const Limits kFinite[] = {
    {"zero_to_one", 0, 1},
    {"minus_3_to_5", -3, 5},
    {"a_tenth_to_7_tenths", 0.1, 0.7},
    {"reversed", 1, 0},
    {"F_agreeing_in_40_bits", 1, 1 + 0x1p-40},
    {"one_double_wide", 2.5, std::nextafter(2.5, 3.0)},
    {"near_690", 689.5, 690},
    {"near_690_tiny_interval", 689.75, 689.75 + 0x1p-30},
    {"across_zero", -0.5, 0.25},
    {"adjacent_at_700", 700, std::nextafter(700.0, 800.0)},
    // x^2 * e^x is beyond the double range, and cos(6x) vanishes next to the limits.
    {"one_double_wide_at_cos_zero_beyond_710", 2845 * (std::numbers::pi / 12),
     std::nextafter(2845 * (std::numbers::pi / 12), 800.0)},
    {"lowest_to_one", -DBL_MAX, 1},
    {"one_to_lowest", 1, -DBL_MAX},
    {"far_below_to_minus_700", -1e300, -700},
    {"far_below_to_minus_790_rounds_to_plus_zero", -1e300, -790},
    // e^x is a subnormal double at both limits and at every point between.
    {"subnormal_e_x", -740, -739},
    {"subnormal_value_of_a_few_bits", -756, -755},
    {"adjacent_at_minus_700_subnormal_value", -700, std::nextafter(-700.0, 0.0)},
    {"about_the_smallest_subnormal", -758, -757},
    {"rounds_to_plus_zero", -770, -769},
    {"rounds_to_minus_zero", -769, -770},
    {"adjacent_at_minus_799_rounds_to_minus_zero", std::nextafter(-799.0, 0.0), -799},
    {"tiny_interval_near_zero", 0, 1e-100},
    // A third and 0.56 of the smallest subnormal.
    {"near_zero_rounds_to_zero", 0, 0x1p-358},
    {"near_zero_rounds_to_smallest_subnormal", 0, 0x1.3p-358},
    {"tiny_interval_near_zero_rounds_to_plus_zero", 1e-200, 2e-200},
    {"tiny_interval_near_zero_rounds_to_minus_zero", 2e-200, 1e-200},
    {"smallest_subnormals_across_zero", -DBL_TRUE_MIN, DBL_TRUE_MIN},
    {"smallest_subnormal_to_zero", DBL_TRUE_MIN, 0},
};
INSTANTIATE_TEST_SUITE_P(Rows, ExactValue, testing::ValuesIn(kFinite), RowName);

// The sign of D - C, as the integrand is never negative.
double SignOfInterval(const Limits& l) { return l.D > l.C ? 1 : -1; }

// Where no limit reaches above -800, the integral from C to D is below the integral of
// x^2 * e^x up to the higher limit, e^hi * (hi^2 - 2 hi + 2): below half the smallest
// subnormal, it rounds to a zero with the sign of D - C.
class FarBelowTheDoubles : public testing::TestWithParam<Limits> {};

TEST_P(FarBelowTheDoubles, IsAZeroOfTheSignOfTheInterval) {
  const Limits& l = GetParam();
  const long double hi = std::max(l.C, l.D);
  ASSERT_LT(hi + std::log(hi * hi - 2 * hi + 2), std::log(0x1p-1075L)) << "the row is not far below";
  const ExactIntegral exact(l.C, l.D);
  const double sign = SignOfInterval(l);
  EXPECT_TRUE(exact.InRange());
  EXPECT_EQ(exact.Value(), 0.0);
  EXPECT_EQ(std::signbit(exact.Value()), sign < 0);
  // The error of an estimate is the estimate, and that of a zero a zero of the other sign.
  for (const double I : {1.5, -DBL_TRUE_MIN, DBL_TRUE_MIN}) EXPECT_EQ(exact.ErrorOf(I), I);
  for (const double I : {0.0, -0.0}) {
    EXPECT_EQ(exact.ErrorOf(I), 0.0);
    EXPECT_EQ(std::signbit(exact.ErrorOf(I)), sign > 0);
  }
}

const Limits kFarBelow[] = {
    {"both_below_exp_range", -1e9, -9e8},
    {"both_below_exp_range_reversed", -9e8, -1e9},
    {"adjacent_at_minus_1e9", -1e9, std::nextafter(-1e9, 0.0)},
    {"adjacent_at_minus_1e9_reversed", std::nextafter(-1e9, 0.0), -1e9},
    {"lowest_to_minus_800", -DBL_MAX, -800},
    {"minus_800_to_lowest", -800, -DBL_MAX},
    {"adjacent_at_minus_800", std::nextafter(-800.0, -1000.0), -800},
    {"beyond_exp_range_to_within", -1e9, -900},
};
INSTANTIATE_TEST_SUITE_P(Rows, FarBelowTheDoubles, testing::ValuesIn(kFarBelow), RowName);

// Over the last stretch before the higher limit, up to a period of cos^2(6x) (pi / 6)
// wide, the integrand is at least (hi - 1)^2 * e^(hi - 1) * cos^2(6x), and cos^2 over w
// at most that wide integrates to at least 12 w^3 / pi^2 (a zero of cos(6x) in the
// middle, sin y >= 2y / pi). Where that is 2^1024 or more the value rounds to an
// infinity with the sign of D - C.
class BeyondTheDoubles : public testing::TestWithParam<Limits> {};

TEST_P(BeyondTheDoubles, IsAnInfinityOfTheSignOfTheInterval) {
  const Limits& l = GetParam();
  const long double lo = std::min(l.C, l.D), hi = std::max(l.C, l.D);
  const long double w = std::min(hi - lo, std::numbers::pi_v<long double> / 6);
  ASSERT_GT(2 * std::log(hi - 1) + (hi - 1) + std::log(12 * w * w * w / (std::numbers::pi * std::numbers::pi)),
            std::log(0x1p1024L))
      << "the row is not beyond";
  const ExactIntegral exact(l.C, l.D);
  EXPECT_FALSE(exact.InRange());
  EXPECT_EQ(exact.Value(), SignOfInterval(l) * INFINITY);
  EXPECT_TRUE(std::isnan(exact.ErrorOf(1.0)));
}

const Limits kBeyond[] = {
    {"zero_to_800", 0, 800},
    {"800_to_zero", 800, 0},
    {"zero_to_1e300", 0, 1e300},
    {"709_to_710", 709, 710},
    {"adjacent_at_999", 999, std::nextafter(999.0, 1000.0)},
    {"adjacent_at_1000", 1000, std::nextafter(1000.0, 2000.0)},
    {"adjacent_at_1000_reversed", std::nextafter(1000.0, 2000.0), 1000},
    {"both_above_exp_range", 9e8, 1e9},
    {"both_above_exp_range_reversed", 1e9, 9e8},
    {"adjacent_at_1e9", 1e9, std::nextafter(1e9, 2e9)},
    {"adjacent_at_highest", std::nextafter(DBL_MAX, 0.0), DBL_MAX},
    {"lowest_to_highest", -DBL_MAX, DBL_MAX},
    {"highest_to_lowest", DBL_MAX, -DBL_MAX},
};
INSTANTIATE_TEST_SUITE_P(Rows, BeyondTheDoubles, testing::ValuesIn(kBeyond), RowName);

TEST(ExactIntegral, ZeroTo690IsInRange) { EXPECT_TRUE(ExactIntegral(0, 690).InRange()); }

TEST(ExactIntegral, EqualLimitsGiveZero) {
  const ExactIntegral exact(2.5, 2.5);
  EXPECT_TRUE(exact.InRange());
  EXPECT_EQ(exact.Value(), 0.0);
  EXPECT_FALSE(std::signbit(exact.Value()));
  EXPECT_EQ(exact.ErrorOf(0.25), 0.25);
}

class NanLimit : public testing::TestWithParam<Limits> {};

TEST_P(NanLimit, HasNoValue) {
  const ExactIntegral exact(GetParam().C, GetParam().D);
  EXPECT_FALSE(exact.InRange());
  EXPECT_TRUE(std::isnan(exact.Value()));
  EXPECT_TRUE(std::isnan(exact.ErrorOf(1.0)));
}

const Limits kNan[] = {
    {"lower", NAN, 1},
    {"upper", 1, NAN},
    {"both", NAN, NAN},
    {"beside_a_far_limit", NAN, -1e9},
};
INSTANTIATE_TEST_SUITE_P(Rows, NanLimit, testing::ValuesIn(kNan), RowName);

}  // namespace
}  // namespace rgr
