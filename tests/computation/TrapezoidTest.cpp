#include "computation/Trapezoid.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "computation/SequentialNodes.h"

namespace rgr {
namespace {

// A constant integrand makes every estimate exactly 1, so only the pass limit ends a
// run with Eps = 0; counting the evaluations tells how many passes were made. Under
// UndefinedBehaviorSanitizer this also shows that the subinterval count never wraps.
TEST(TrapezoidPasses, StopsAfterThirtyPassesWithoutWrappingTheCount) {
  std::int64_t calls = 0;
  auto one = [&calls](double) {
    ++calls;
    return 1.0;
  };
  double I = 0.0;
  int NotFound = 0, FoundPass = -7;
  PassValues none(0);
  SequentialNodes<decltype(one)> nodes{one, none};
  TrapezoidPasses(nodes, {}, INT_MAX, I, NotFound, 0.0, 1.0, 0.0,
                  FoundPass);
  EXPECT_EQ(I, 1.0);
  EXPECT_EQ(NotFound, 1);
  EXPECT_EQ(FoundPass, -7);
  // Two limits plus 2^k - 1 interior nodes for k = 1 ... 30.
  EXPECT_EQ(calls, (std::int64_t{1} << 31) - 30);
}

}  // namespace
}  // namespace rgr
