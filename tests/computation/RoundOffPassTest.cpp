// Where round-off takes over, on made-up passes that sit on each edge of the test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "computation/PassEstimates.h"
#include "computation/RoundOffPass.h"

namespace rgr {
namespace {

// Stands for a ratio or an error that a pass does not have. NaN is unequal even to itself, so the
// tests below look for it with isnan.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct RoundOffCase {
  const char* name;
  std::vector<PassTrend> passes;
  // 0 when round-off takes over at no pass; the passes are numbered from 1, so the two cannot
  // clash.
  int expected;
};

class RoundOffPassTest : public testing::TestWithParam<RoundOffCase> {};

TEST_P(RoundOffPassTest, NamesThePassOrNone) {
  EXPECT_EQ(RoundOffPass(GetParam().passes), GetParam().expected);
}

// A pass is given as its number, ratio and error. Once a ratio has been within 3 to 5, a later one
// outside counts unless the error still halves: after 0.25, ratio 9 with error 0.125 gives 0, but
// with 0.2 it gives pass 3. Case names become test names, so they keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Edges, RoundOffPassTest,
    testing::Values(
        RoundOffCase{"no_passes", {}, 0},
        RoundOffCase{"never_settled", {{1, kNone, 1}, {2, 2, 0.5}, {3, 7, 0.4}}, 0},
        RoundOffCase{"settled_and_stays", {{1, kNone, 1}, {2, 4, 0.25}, {3, 4, 0.0625}}, 0},
        RoundOffCase{"three_and_five_are_inside", {{1, kNone, 1}, {2, 3, 0.3}, {3, 5, 0.3}, {4, 5, 0.3}}, 0},
        RoundOffCase{"leaves_while_the_error_still_halves", {{1, kNone, 1}, {2, 4, 0.25}, {3, 9, 0.125}}, 0},
        RoundOffCase{"leaves_and_the_error_stops_falling", {{1, kNone, 1}, {2, 4, 0.25}, {3, 9, 0.2}}, 3},
        RoundOffCase{"leaves_with_no_exact_value", {{1, kNone, kNone}, {2, 4, kNone}, {3, 1, kNone}}, 3},
        RoundOffCase{"a_zero_difference_leaves_too", {{1, kNone, 1}, {2, 4, 0.25}, {3, kNone, 0.25}}, 3},
        RoundOffCase{"the_first_of_several", {{1, kNone, 1}, {2, 4, 0.25}, {3, 2, 0.3}, {4, 1, 0.4}}, 3}),
    [](const testing::TestParamInfo<RoundOffCase>& info) { return std::string(info.param.name); });

TEST(PassEstimates, TheFirstPassHasNone) {
  const PassEstimates e = EstimatesOf({1, 2, 0.5, 0.3, 0.3}, nullptr);
  EXPECT_TRUE(std::isnan(e.ratio));
  EXPECT_TRUE(std::isnan(e.runge));
  EXPECT_TRUE(std::isnan(e.richardson));
}

// Pass 1's d is its estimate less nothing: the second pass has Runge's and Richardson's
// estimates but no ratio to compare with, the third has one.
TEST(PassEstimates, TheRatioFromTheThirdPass) {
  const PassReport first{1, 2, 0.5, 0.3, 0.3}, second{2, 4, 0.25, 0.26, 0.04}, third{3, 8, 0.125, 0.25, 0.01};
  const PassEstimates e2 = EstimatesOf(second, &first), e3 = EstimatesOf(third, &second);
  EXPECT_TRUE(std::isnan(e2.ratio));
  EXPECT_FALSE(std::isnan(e2.runge));
  EXPECT_FALSE(std::isnan(e2.richardson));
  // The d of the pass before over this pass's own, about 4. Written as a division so that both
  // sides round alike.
  EXPECT_EQ(e3.ratio, 0.04 / 0.01);
}

// Dividing by d = 0 would give infinity, and the ratio is NaN instead. Richardson's correction
// vanishes, which leaves the pass's own estimate, 0.25.
TEST(PassEstimates, AZeroDifferenceHasNoRatioButRungeAndRichardson) {
  const PassReport before{2, 4, 0.25, 0.25, 0.25}, now{3, 8, 0.125, 0.25, 0};
  const PassEstimates e = EstimatesOf(now, &before);
  EXPECT_TRUE(std::isnan(e.ratio));
  EXPECT_EQ(e.runge, 0);
  EXPECT_EQ(e.richardson, 0.25);
}

}  // namespace
}  // namespace rgr
