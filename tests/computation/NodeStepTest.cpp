// The step to the next node rounds as the x87 unit stores x + h: to 64 bits, then to
// double. Where the first rounding lands on a halfway point between doubles the second
// goes to the even one, which a single rounding of the exact sum (SSE's) need not do.
// The rows below are such sums, at one node and over whole passes whose steps all meet
// one, held to the plain x87 loop.
#include "computation/NodeSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Outcome.h"
#include "computation/bare/BareIntegrand.h"
#include "computation/FpuControl.h"

namespace rgr {
namespace {

using x87::Ext;

TEST(NextNode, RoundsTwiceAsTheUnitStoresIt) {
  x87::ExtendedPrecision precision;
  struct Case {
    const char* name;
    double x, h, next;
  };
  const Case cases[] = {
      // 1 + 2^-53 + 2^-90 is 1 + 2^-53 to 64 bits, halfway, and goes down to even.
      {"just above halfway, down to even", 1.0, 0x1.0000000008p-53, 1.0},
      {"just below halfway, up to even", 1.0 + 0x1p-52, 0x1p-53 - 0x1p-65, 1.0 + 0x1p-51},
      {"negative", -1.0, -0x1.0000000008p-53, -1.0},
      {"far from one", 0x1p40, 0x1.0000000008p-13, 0x1p40},
      {"below a power of two", 1.0, -(0x1p-54 + 0x1p-65), 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double unit = double(Ext(c.x) + c.h);
    ASSERT_NE(Bits(unit), Bits(c.x + c.h)) << "rounding once gives the same node";
    EXPECT_EQ(Bits(NextNode(c.x, c.h, false)), Bits(c.next));
    EXPECT_EQ(Bits(unit), Bits(c.next));
  }
}

// Steps of pass k over [C, D] where the unit's sum differs from the singly rounded one,
// along the unit's own nodes.
int DoublyRoundedSteps(int k, double C, double D) {
  x87::ExtendedPrecision precision;
  const int n = 1 << k;
  const double h = double((Ext(D) - C) / n);
  double x = double(Ext(C) + h);
  int count = 0;
  for (int i = 1; i < n; ++i) {
    const double next = double(Ext(x) + h);
    count += Bits(next) != Bits(x + h);
    x = next;
  }
  return count;
}

// Limits whose step in the last pass carries, below the nodes' last bit, a remainder
// just off half a unit: every step of that pass rounds twice, and the nodes drift a
// unit a step from where a single rounding would put them.
TEST(NextNode, PassesWhoseEveryStepRoundsTwiceMatchThePlainLoop) {
  struct Case {
    const char* name;
    double C, D;
    int pass;  // the pass whose steps round twice, the last one made
  };
  const Case cases[] = {
      {"just above halfway, down to even", 1, 2 + 0x1p-38 + 0x1p-51, 15},
      {"just below halfway, up to even", 1, 2 + 0x1p-37 + 0x1p-38 - 0x1p-51, 15},
      {"an earlier pass", 1, 2 + 0x1p-40 + 0x1p-51, 13},
      {"negative nodes", -2 - 0x1p-38 - 0x1p-51, -1, 15},
      {"reversed limits", 2 + 0x1p-38 + 0x1p-51, 1, 15},
      {"nodes across a power of two", 1.5, 2.5 + 0x1p-38 + 0x1p-51, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(DoublyRoundedSteps(c.pass, c.C, c.D), (1 << c.pass) / 4);
    const std::vector<bare::Pass> plain = bare::Passes(c.pass, c.C, c.D);
    for (int threads : {1, 0}) {
      for (bool reuse : {true, false}) {
        SCOPED_TRACE("threads " + std::to_string(threads) + (reuse ? ", reuse" : ""));
        std::vector<PassReport> passes;
        IntegrationControl control = Carried(threads, reuse);
        control.report = [&](const PassReport& p) { passes.push_back(p); };
        const Outcome o = IntegralOutcome(control, c.pass, c.C, c.D, 0);
        ASSERT_EQ(int(passes.size()), c.pass) << o.error;
        for (int k = 1; k <= c.pass; ++k) EXPECT_EQ(Bits(passes[k - 1].I), Bits(plain[k - 1].I)) << "pass " << k;
        EXPECT_EQ(Bits(o.I), Bits(plain.back().I));
      }
    }
  }
}

}  // namespace
}  // namespace rgr
