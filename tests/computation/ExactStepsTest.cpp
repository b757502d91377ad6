#include "computation/ExactSteps.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "computation/FpuControl.h"

namespace rgr {
namespace {

using x87::Ext;

// Whether any of n additions of h, from x0, rounds in the x87 unit.
bool SomeStepRounds(double x0, double h, int n) {
  double x = x0;
  for (int j = 0; j < n; ++j) {
    const double next = double(Ext(x) + h);
    if (Ext(next) - Ext(x) != Ext(h)) return true;
    x = next;
  }
  return false;
}

struct Case {
  const char* name;
  double x0, h;
  int n;
  bool exact;
};

// A "yes" must be true; the "no" rows either round somewhere or are the cases the
// test declines on purpose.
const Case kCases[] = {
    {"nodes_of_0_1_pass_22", 0x1p-22, 0x1p-22, (1 << 22) - 1, true},
    {"nodes_of_2_5_7_25_pass_16", 2.5 + 4.75 / 65536, 4.75 / 65536, 65535, true},
    {"through_zero", -1.0 + 0x1p-3, 0x1p-3, 16, true},
    {"reversed", 1.0 - 0x1p-10, -0x1p-10, 1023, true},
    {"largest_that_fits", 0x1p29, 0x1p-22, 1 << 22, true},
    // Every node here is still a double, but the reach is in the upper half of the room,
    // which the test leaves alone so that its own rounding cannot matter.
    {"in_the_half_left_alone", 0x1p30, 0x1p-22, 1 << 22, false},
    {"one_bit_too_many", 0x1p31, 0x1p-22, 1 << 22, false},
    {"subnormal", 0x1p-1074, 0x1p-1074, 1000, true},
    {"near_the_top", 0x1p1000, 0x1p990, 100, true},
    {"reaches_infinity", 0x1.8p1022, 0x1p1020, 10, false},
    {"steps_that_round", 0.1 + 0.6 / 1024, 0.6 / 1024, 1023, false},
    {"zero_step", 2.5, 0.0, 100, false},
    {"infinite_step", 0.0, INFINITY, 1, false},
    {"nan_start", NAN, 1.0, 1, false},
};

class ExactStepsCase : public testing::TestWithParam<Case> {
 protected:
  x87::ExtendedPrecision precision_;
};

TEST_P(ExactStepsCase, SaysYesOnlyWhereNoStepRounds) {
  const Case& c = GetParam();
  EXPECT_EQ(ExactSteps(c.x0, c.h, c.n), c.exact);
  if (c.exact) {
    EXPECT_FALSE(SomeStepRounds(c.x0, c.h, c.n));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactStepsCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(ExactSteps, TheRejectedEdgesReallyRound) {
  x87::ExtendedPrecision precision;
  EXPECT_TRUE(SomeStepRounds(0x1p31, 0x1p-22, 1 << 22));
  EXPECT_TRUE(SomeStepRounds(0.1 + 0.6 / 1024, 0.6 / 1024, 1023));
  EXPECT_FALSE(std::isfinite(0x1.8p1022 + 10 * 0x1p1020));
}

}  // namespace
}  // namespace rgr
