// Each pass a run completes is reported with the very step, estimate and difference
// it stored: those of plain x87 loops, on one thread or two, with values taken from the
// previous pass or not, and up to the pass before a fault or a cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Outcome.h"
#include "computation/bare/BareIntegrand.h"
#include "computation/Integral.h"

namespace rgr {
namespace {

struct Reported {
  Outcome outcome;
  std::vector<PassReport> passes;
};

Reported Reports(int threads, bool reuse, int Km, double C, double D, double Eps, int cancelAtPass) {
  Reported r;
  IntegrationControl control = Carried(threads, reuse);
  control.report = [&](const PassReport& p) { r.passes.push_back(p); };
  if (cancelAtPass > 0) control.progress = [&](int pass, int, double) { return pass < cancelAtPass; };
  r.outcome = IntegralOutcome(control, Km, C, D, Eps);
  return r;
}

TEST(PassReport, EveryCompletedPassAsThePlainLoopStoresIt) {
  struct Case {
    const char* name;
    int Km;
    double C, D, Eps;
    int cancelAt;  // the pass whose progress cancels the run, or 0
    int reported;  // passes reported
  };
  const Case cases[] = {
      {"values taken: [0, 1]", 16, 0, 1, 0, 0, 16},
      {"hardly any taken: [0.1, 0.7]", 16, 0.1, 0.7, 0, 0, 16},
      {"reversed limits", 15, 1, 0.1, 0, 0, 15},
      {"found at pass 6", 20, 0, 1, 0.001, 0, 6},
      {"cancelled in pass 15", 20, 0, 1, 0, 15, 14},
      {"node sum overflows in pass 15", 16, 680, 690, 0, 0, 14},
      {"f overflows at a limit", 16, 700, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const std::vector<bare::Pass> plain = bare::Passes(c.Km, c.C, c.D);
    for (int threads : {1, 2}) {
      for (bool reuse : {true, false}) {
        SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(threads) + (reuse ? ", reuse" : ""));
        const Reported r = Reports(threads, reuse, c.Km, c.C, c.D, c.Eps, c.cancelAt);
        ASSERT_EQ(int(r.passes.size()), c.reported);
        for (int k = 1; k <= c.reported; ++k) {
          const PassReport& p = r.passes[k - 1];
          const bare::Pass& b = plain[k - 1];
          EXPECT_EQ(p.pass, k);
          EXPECT_EQ(p.subintervals, 1 << k);
          EXPECT_EQ(Bits(p.h), Bits(b.h)) << "pass " << k;
          EXPECT_EQ(Bits(p.I), Bits(b.I)) << "pass " << k;
          EXPECT_EQ(Bits(p.d), Bits(b.d)) << "pass " << k;
        }
        if (c.reported > 0 && r.outcome.error.empty()) {
          EXPECT_EQ(Bits(r.passes.back().I), Bits(r.outcome.I));
        }
      }
    }
  }
}

}  // namespace
}  // namespace rgr
