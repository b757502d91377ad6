// The window's frame on screens of every size: the designed place where it fits, moved
// just enough where it does not, shrunk to the available area where that is smaller.
#include "ui/FramePlacement.h"

#include <gtest/gtest.h>

namespace {

// One row of the table, written as x, y, width, height for each rectangle. The available area may
// be smaller than the screen, as with a taskbar or top panel, and `frame` is the exact result
// expected.
struct Case {
  const char* name;
  QRect screen, available, frame;
};

// Counted from the screen's own corner: a screen starting at x 1920 expects 1920 + 957 = 2877, and
// one starting at y -1080 expects -1080 + 269 = -811.
const QPoint kPlace(957, 269);
// With the place above, the far corner lies at 957 + 744 = 1701 and 269 + 722 = 991, so a 1701 by
// 991 area is the smallest that needs no move. Each axis is settled separately: 1366 wide gives x
// = 1366 - 744 = 622, while a height of 576 is under 722, so the frame takes the area's top and
// full height.
const QSize kOuter(744, 722);

// TEST_P needs a fixture class carrying the parameter type; it holds no state.
class FramePlacementTest : public testing::TestWithParam<Case> {};

TEST_P(FramePlacementTest, KeepsTheFrameInsideTheAvailableArea) {
  const Case& c = GetParam();
  const QRect frame = rgr::FramePlacement(c.screen, c.available, kPlace, kOuter);
  EXPECT_EQ(frame, c.frame);
  // Shared edges count as inside, so exact fits and shrunk frames pass. This also catches a row
  // whose expected frame itself leaves the area.
  EXPECT_TRUE(c.available.contains(frame));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FramePlacementTest,
    testing::Values(
        Case{"FullHdKeepsTheDesignedPlace", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {957, 269, 744, 722}},
        Case{"ExactFitAtTheFarCorner", {0, 0, 1701, 991}, {0, 0, 1701, 991}, {957, 269, 744, 722}},
        Case{"OnePixelShortMovesByOne", {0, 0, 1700, 990}, {0, 0, 1700, 990}, {956, 268, 744, 722}},
        Case{"Laptop1366MovesLeftAndUp", {0, 0, 1366, 768}, {0, 0, 1366, 768}, {622, 46, 744, 722}},
        Case{"Laptop1366WithTaskbar", {0, 0, 1366, 768}, {0, 0, 1366, 728}, {622, 6, 744, 722}},
        Case{"TopPanelKeepsTheFrameBelowIt", {0, 0, 1366, 768}, {0, 32, 1366, 736}, {622, 46, 744, 722}},
        Case{"Sxga1280MovesOnlyLeft", {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {536, 269, 744, 722}},
        Case{"NetbookShrinksToTheArea", {0, 0, 1024, 600}, {0, 24, 1024, 576}, {280, 24, 744, 576}},
        Case{"NarrowPortraitShrinksBoth", {0, 0, 600, 700}, {0, 0, 600, 700}, {0, 0, 600, 700}},
        Case{"SecondScreenCountsFromItsCorner", {1920, 0, 1920, 1080}, {1920, 0, 1920, 1080},
             {2877, 269, 744, 722}},
        Case{"SecondSmallScreenStaysOnIt", {1920, 0, 1366, 768}, {1920, 0, 1366, 768}, {2542, 46, 744, 722}},
        Case{"ScreenAboveTheOrigin", {0, -1080, 1920, 1080}, {0, -1080, 1920, 1080}, {957, -811, 744, 722}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The window of the passes beside the main window, on the screen always.
TEST(BesidePlacement, RightElseLeftElseCoveringTheLeast) {
  // The right side is taken if it has 1180 pixels, else the left, else the roomier one, with a tie
  // going right. The window is then narrowed to that room but not below 500. With 0 pixels left
  // and 1024 - 744 = 280 right, it is 500 wide at 1024 - 500 = 524, covering 220 of the main
  // window. Its top follows the main window's, kept within the area.
  const QSize outer(1180, 560);
  struct Case {
    const char* name;
    QRect mainFrame, screen, available, frame;
  } cases[] = {
      {"right of it on a wide screen", {100, 50, 744, 722}, {0, 0, 2560, 1440}, {0, 0, 2560, 1400},
       {844, 50, 1180, 560}},
      {"left of it where the right is short", {1800, 269, 744, 722}, {0, 0, 2560, 1440}, {0, 0, 2560, 1440},
       {620, 269, 1180, 560}},
      {"narrowed to the left where neither side has room", {957, 269, 744, 722}, {0, 0, 1920, 1080},
       {0, 0, 1920, 1040}, {0, 269, 957, 560}},
      {"narrowed to the right where it is the roomier side", {300, 100, 744, 722}, {0, 0, 1920, 1080},
       {0, 0, 1920, 1040}, {1044, 100, 876, 560}},
      {"not narrower than usable, over the least of it", {0, 0, 744, 722}, {0, 0, 1024, 600}, {0, 24, 1024, 576},
       {524, 24, 500, 560}},
      {"on the second screen", {2000, 100, 744, 722}, {1920, 0, 1920, 1080}, {1920, 0, 1920, 1080},
       {2744, 100, 1096, 560}},
      // Each comparison at its equal case: a room exactly as wide as the window takes it.
      {"right of it where the room there is exactly as wide", {100, 50, 744, 722}, {0, 0, 2024, 1080},
       {0, 0, 2024, 1080}, {844, 50, 1180, 560}},
      {"left of it where the room there is exactly as wide", {1180, 50, 744, 722}, {0, 0, 2023, 1080},
       {0, 0, 2023, 1080}, {0, 50, 1180, 560}},
      {"narrowed to the right where both sides are as roomy", {600, 50, 744, 722}, {0, 0, 1944, 1080},
       {0, 0, 1944, 1080}, {1344, 50, 600, 560}},
      {"narrowed to a room exactly as wide as usable", {500, 50, 744, 722}, {0, 0, 1344, 1080},
       {0, 0, 1344, 1080}, {0, 50, 500, 560}},
      {"a pixel over it where the room is a pixel short of usable", {499, 50, 744, 722}, {0, 0, 1343, 1080},
       {0, 0, 1343, 1080}, {0, 50, 500, 560}},
  };
  for (const Case& c : cases) {
    // Names the row in a failure of either check below.
    SCOPED_TRACE(c.name);
    const QRect frame = rgr::BesidePlacement(c.mainFrame, c.screen, c.available, outer);
    EXPECT_EQ(frame, c.frame) << c.name;
    EXPECT_TRUE(c.available.contains(frame)) << c.name;
  }
}

// On a laptop's and a desktop's screen, beside the main window where that opens, as the
// window of the passes asks.
TEST(BesidePlacement, OnCommonScreens) {
  const struct {
    const char* name;
    QRect screen, available, frame;
    int covered;  // pixels of the main window's width under it
  } cases[] = {
      {"1366x768", {0, 0, 1366, 768}, {0, 0, 1366, 728}, {0, 6, 622, 600}, 0},
      {"1920x1080", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {0, 269, 957, 600}, 0},
      {"2560x1440 at 2x, in logical pixels", {0, 0, 1280, 720}, {0, 0, 1280, 720}, {0, 0, 536, 600}, 0},
  };
  for (const auto& c : cases) {
    // Computed rather than written out, so the two placements are tested together. On 1366x768 the
    // main window lands at x 622, leaving 622 pixels on its left and none on its right.
    const QRect main = rgr::FramePlacement(c.screen, c.available, QPoint(957, 269), QSize(744, 722));
    // At 1400 wide the window fits beside the main one in none of these rows, so each narrows it
    // to the room on the left.
    const QRect frame = rgr::BesidePlacement(main, c.screen, c.available, QSize(1400, 600));
    EXPECT_EQ(frame, c.frame) << c.name;
    // Rectangles that merely touch have an empty intersection, whose width is 0.
    EXPECT_EQ(frame.intersected(main).width(), c.covered) << c.name;
  }
}

}  // namespace
