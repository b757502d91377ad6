// From which pass the ratio of differences stays within 10 % of 4, on made-up passes
// that sit on each edge of the band and of the three in a row, and on the shape of
// [-3, 5]'s ratios, which touch 4 once before they settle.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "computation/SteadyRatioPass.h"

namespace rgr {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct SteadyCase {
  const char* name;
  std::vector<PassTrend> passes;
  int expected;
};

class SteadyRatioPassTest : public testing::TestWithParam<SteadyCase> {};

TEST_P(SteadyRatioPassTest, NamesThePassOrNone) {
  EXPECT_EQ(SteadyRatioPass(GetParam().passes), GetParam().expected);
}

std::vector<PassTrend> Ratios(std::vector<double> ratios) {
  std::vector<PassTrend> passes;
  for (std::size_t k = 0; k < ratios.size(); ++k) passes.push_back({int(k) + 1, ratios[k], kNone});
  return passes;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SteadyRatioPassTest,
    testing::Values(
        SteadyCase{"no_passes", {}, 0},
        SteadyCase{"two_passes_have_no_ratio", Ratios({kNone, kNone}), 0},
        SteadyCase{"three_in_a_row", Ratios({kNone, kNone, 3.9, 4.01, 4.0, 9}), 3},
        SteadyCase{"the_band_edges_are_inside_to_the_last_pass", Ratios({kNone, kNone, 3.6, 4.4}), 3},
        SteadyCase{"just_outside_the_band", Ratios({kNone, kNone, 3.59, 4.41, 4.0}), 5},
        SteadyCase{"two_that_end_the_run", Ratios({kNone, kNone, 5, 4.16, 4.04}), 4},
        SteadyCase{"two_that_are_left_again", Ratios({kNone, kNone, 4, 4, 9, 1}), 0},
        SteadyCase{"one_near_4_among_wandering_ones",
                   Ratios({kNone, kNone, 1.23, 4.0025, 0.0144, 36.97, 3.69, 3.97, 3.99, 4.18, 3.16, 7.0}), 7},
        SteadyCase{"round_off_leaves_the_band_later", Ratios({kNone, kNone, 3, 4, 4, 4, 14.5, 0.45}), 4},
        SteadyCase{"a_zero_difference_breaks_the_row", Ratios({kNone, kNone, 4, 4, kNone, 4, 4, 4}), 6}),
    [](const testing::TestParamInfo<SteadyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
