#include "computation/Integral.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "Outcome.h"
#include "computation/bare/BareIntegrand.h"

namespace rgr {
namespace {

Outcome Compute(int Km, double C, double D, double Eps) {
  return Capture([&](Outcome& o) { Integrate(Km, o.I, o.NotFound, C, D, Eps, o.FoundPass); });
}

// Estimates of passes 1 to 7 for C = 0, D = 1: the last estimate after Km passes with Eps = 0.
TEST(Integrate, PassEstimatesFromZeroToOne) {
  const double estimates[] = {0x1.a8312f054927fp-1, 0x1.b5d73eecc1ac8p-2, 0x1.63032b2f44c6ap-2,
                              0x1.51dbd61ccdfb5p-2, 0x1.4dbd277b6401bp-2, 0x1.4cb80353e42e4p-2,
                              0x1.4c76e22022309p-2};
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE("Km = " + std::to_string(k));
    EXPECT_EQ(Compute(k, 0, 1, 0), (Outcome{estimates[k - 1], 1, -7, ""}));
  }
}

TEST(Integrate, TheWindowExampleIsFoundAtPassSix) {
  const Outcome o = Compute(20, 0, 1, 0.001);
  EXPECT_EQ(o, (Outcome{0x1.4cb80353e42e4p-2, 0, 6, ""}));
  char text[32];
  std::snprintf(text, sizeof text, "%.16g", o.I);
  EXPECT_STREQ(text, "0.3249207038834767");
}

struct Case {
  const char* name;
  int Km;
  double C, D, Eps;
  Outcome expected;
};

constexpr double kPass1 = 0x1.a8312f054927fp-1;
constexpr double kPass2 = 0x1.b5d73eecc1ac8p-2;
constexpr double kPass3 = 0x1.63032b2f44c6ap-2;
// |pass 1 - pass 2| is exact in doubles (the two are within a factor of two).
constexpr double kDiff12 = kPass1 - kPass2;
constexpr double kPi = 3.14159265358979323846;

const Case kCases[] = {
    {"equal limits meet any positive Eps at pass 1", 20, 2.5, 2.5, 1e-300, {0.0, 0, 1, ""}},
    {"reversed limits negate the estimate", 1, 1, 0, 0, {-kPass1, 1, -7, ""}},
    {"Km zero makes no pass", 0, 0, 1, 0.5, {-7.0, 1, -7, ""}},
    {"negative Km makes no pass", -5, 0, 1, 0.5, {-7.0, 1, -7, ""}},
    {"Eps zero is never met", 3, 0, 1, 0, {kPass3, 1, -7, ""}},
    {"negative Eps is never met", 3, 0, 1, -1, {kPass3, 1, -7, ""}},
    {"a difference equal to Eps is not met", 2, 0, 1, kDiff12, {kPass2, 1, -7, ""}},
    {"a difference just below Eps is met", 2, 0, 1, std::nextafter(kDiff12, 1.0), {kPass2, 0, 2, ""}},
    {"Km one is met only against zero", 1, 0, 1, 0.9, {kPass1, 0, 1, ""}},
    {"Km one not met when the estimate exceeds Eps", 1, 0, 1, 0.8, {kPass1, 1, -7, ""}},
    // cos(6x) vanishes (to rounding) at both limits and at the midpoint.
    {"a tiny first estimate is accepted", 20, kPi / 12, 5 * kPi / 12, 1e-10,
     {0x1.23c8adb91fc4p-104, 0, 1, ""}},
};

TEST(Integrate, Outcomes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Compute(c.Km, c.C, c.D, c.Eps), c.expected);
  }
}

// Each store that can overflow, with what the outputs hold when the fault stops the run.
// |Prev - I| never overflows: every estimate has the sign of D - C (f >= 0), and the
// difference of two doubles of one sign is no larger than either.
TEST(Integrate, OverflowStopsAtTheStore) {
  const Case faults[] = {
      {"f at the lower limit", 20, 700, 0, 0.1, {-7.0, 0, -7, ""}},
      {"f at the upper limit, e^x beyond the extended range", 20, 0, 12000, 0.1, {-7.0, 0, -7, ""}},
      {"node sum", 20, 695.99, 696, 0.1, {0x1.82eb020df0a94p+1023, 1, -7, ""}},
      // The sum of pass 1 is its single node, f(348.25); the estimate never replaces it.
      {"estimate", 20, 0, 696.5, 0.1, {Integrand(348.25), 1, -7, ""}},
      {"node x", 20, -1e308, -DBL_MAX, 0.1, {0.0, 1, -7, ""}},
  };
  for (const Case& c : faults) {
    SCOPED_TRACE(c.name);
    Outcome expected = c.expected;
    expected.error = "Floating point overflow";
    EXPECT_EQ(Compute(c.Km, c.C, c.D, c.Eps), expected);
  }
}

// The whole run against plain x87 loops over the bare instructions: limits whose
// steps never round and limits whose steps do, nodes that come back and nodes that
// do not, on one thread and on all cores, with values taken and without. Passes 14 on
// go to the threads, and the node sums meet hundreds of sums that round twice.
TEST(Integrate, MatchesPlainX87LoopsBitForBit) {
  const struct {
    double C, D;
  } limits[] = {{0, 1}, {0.1, 0.7}, {-1, 1}, {-3, 2}, {2.5, 7.25}, {0, 3.14159}, {1, 0.1}};
  constexpr int Km = 17;
  for (const auto& l : limits) {
    const double plain = bare::Integrate(Km, l.C, l.D);
    for (int threads : {1, 0}) {
      for (bool reuse : {true, false}) {
        SCOPED_TRACE(std::to_string(l.C) + ".." + std::to_string(l.D) + ", threads " + std::to_string(threads) +
                     (reuse ? ", reuse" : ""));
        double I = 0.0;
        int NotFound = 0, FoundPass = 0;
        Integrate(Km, I, NotFound, l.C, l.D, 0, FoundPass, Carried(threads, reuse));
        EXPECT_EQ(I, plain);
      }
    }
  }
}

TEST(Integrand, MatchesTheBareInstructionSequenceBitForBit) {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> moderate(-800.0, 696.0);
  std::uniform_real_distribution<double> exponent(-1074.0, 60.0);
  for (int i = 0; i < 200000; ++i) {
    const double x = i % 2 ? moderate(random) : -std::exp2(exponent(random));
    const double ours = Integrand(x);
    const double bare = bare::Integrand(x);
    ASSERT_EQ(std::memcmp(&ours, &bare, sizeof ours), 0) << Bits(x);
  }
}

TEST(Integrand, EdgesOfTheRange) {
  EXPECT_EQ(Bits(Integrand(0.0)), Bits(0.0));
  EXPECT_EQ(Bits(Integrand(1.0)), Bits(0x1.40c67cc7318ffp+1));
  // Far out on the left e^x is 0 and the cosine is beyond fcos's range: no garbage.
  EXPECT_EQ(Bits(Integrand(-0x1p62)), Bits(0.0));
  EXPECT_EQ(Bits(Integrand(-DBL_MAX)), Bits(0.0));
  EXPECT_THROW(Integrand(700.0), FloatingPointOverflow);
  EXPECT_THROW(Integrand(11400.0), FloatingPointOverflow);
  EXPECT_THROW(Integrand(0x1p62), FloatingPointOverflow);
  EXPECT_THROW(Integrand(DBL_MAX), FloatingPointOverflow);
}

}  // namespace
}  // namespace rgr
