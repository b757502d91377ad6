// The closed form against an independent quadrature in 50-digit arithmetic: the value
// must be the double nearest the integral, where the two terms of F(D) - F(C) nearly
// cancel too, and the error of an estimate must come out as the quadrature's.
#include "ExactIntegral.h"

#include <gtest/gtest.h>

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <string>

namespace rgr {
namespace {

using Big = boost::multiprecision::cpp_bin_float_50;

Big Quadrature(double C, double D) {
  if (C == D) return 0;
  if (C > D) return -Quadrature(D, C);
  auto f = [](const Big& x) {
    const Big c = cos(6 * x);
    return x * x * exp(x) * c * c;
  };
  // Pieces of at most a sixth of a period of cos(12x), each to the full 50 digits.
  const int pieces = std::max(1, int(std::ceil((D - C) * 12)));
  Big sum = 0;
  for (int i = 0; i < pieces; ++i) {
    const Big a = Big(C) + (Big(D) - Big(C)) * i / pieces, b = Big(C) + (Big(D) - Big(C)) * (i + 1) / pieces;
    sum += boost::math::quadrature::gauss_kronrod<Big, 61>::integrate(f, a, b, 10, Big(1e-45));
  }
  return sum;
}

// v is the double nearest q.
bool Nearest(double v, const Big& q) {
  const Big here = abs(q - Big(v));
  return here <= abs(q - Big(std::nextafter(v, INFINITY))) && here <= abs(q - Big(std::nextafter(v, -INFINITY)));
}

TEST(ExactIntegral, IsTheDoubleNearestTheIntegral) {
  struct Case {
    const char* name;
    double C, D;
  };
  const Case cases[] = {
      {"[0, 1]", 0, 1},
      {"[-3, 5]", -3, 5},
      {"[0.1, 0.7]", 0.1, 0.7},
      {"reversed limits", 1, 0},
      {"a tiny interval: F(D) and F(C) agree in 40 bits", 1, 1 + 0x1p-40},
      {"one double wide", 2.5, std::nextafter(2.5, 3.0)},
      {"near 690", 689.5, 690},
      {"near 690, a tiny interval", 689.75, 689.75 + 0x1p-30},
      {"across zero", -0.5, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ExactIntegral exact(c.C, c.D);
    const Big q = Quadrature(c.C, c.D);
    ASSERT_TRUE(exact.InRange());
    EXPECT_TRUE(Nearest(exact.Value(), q)) << exact.Value() << " against " << q.str(30);
    // An estimate a millionth off: its error as the quadrature gives it, to 12 digits.
    const double estimate = exact.Value() * (1 + 1e-6);
    const Big error = Big(estimate) - q;
    EXPECT_LE(abs(Big(exact.ErrorOf(estimate)) - error), abs(error) * 1e-12);
  }
}

TEST(ExactIntegral, EqualLimitsGiveZero) {
  const ExactIntegral exact(2.5, 2.5);
  EXPECT_TRUE(exact.InRange());
  EXPECT_EQ(exact.Value(), 0.0);
  EXPECT_FALSE(std::signbit(exact.Value()));
  EXPECT_EQ(exact.ErrorOf(0.25), 0.25);
}

TEST(ExactIntegral, SaysWhereTheValueIsBeyondTheDoubles) {
  for (const auto& [C, D] : {std::pair{0.0, 800.0}, std::pair{800.0, 0.0}, std::pair{0.0, 1e300}}) {
    SCOPED_TRACE(std::to_string(C) + ".." + std::to_string(D));
    const ExactIntegral exact(C, D);
    EXPECT_FALSE(exact.InRange());
    EXPECT_TRUE(std::isinf(exact.Value()));
    EXPECT_TRUE(std::isnan(exact.ErrorOf(1.0)));
  }
  EXPECT_TRUE(ExactIntegral(0, 690).InRange());
}

}  // namespace
}  // namespace rgr
