// The progress of a run as a share of its whole work, and the time left in words.
#include <gtest/gtest.h>

#include "ui/RunProgress.h"

namespace rgr {
namespace {

TEST(WorkShare, EachPassWeighsTwiceTheOneBefore) {
  const struct {
    const char* name;
    int pass, passes;
    double done, share;
  } cases[] = {
      {"the start", 1, 3, 0, 0},
      {"half the first of three", 1, 3, 0.5, 1.0 / 14},
      {"the last of three begins", 3, 3, 0, 6.0 / 14},
      {"the end", 3, 3, 1, 1},
      // The case that looked nearly done: pass 28 of 28 at 19 % of its own nodes.
      {"19 % into the last of 28", 28, 28, 0.19, (std::ldexp(1.0, 28) - 2 + 0.19 * std::ldexp(1.0, 28)) /
                                                     (std::ldexp(1.0, 29) - 2)},
      {"no passes", 0, 0, 0, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(WorkShare(c.pass, c.passes, c.done), c.share) << c.name;
  EXPECT_LT(WorkShare(28, 28, 0.19), 0.6);
  EXPECT_GT(WorkShare(28, 28, 0.19), 0.59);
}

TEST(TimeLeft, ToldOnceItCanBeTold) {
  EXPECT_LT(SecondsLeft(1.5, 0.5), 0);   // too early
  EXPECT_LT(SecondsLeft(10, 0.005), 0);  // too little done
  EXPECT_DOUBLE_EQ(SecondsLeft(10, 0.25), 30);
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{0.4, "осталось меньше секунды"},    {1, "осталось около 1 с"},
               {4.4, "осталось около 4 с"},         {9.4, "осталось около 9 с"},
               {9.6, "осталось около 10 с"},        {42, "осталось около 40 с"},
               {58, "осталось около 1 мин"},        {70, "осталось около 1 мин 10 с"},
               {119, "осталось около 2 мин"},      {3599, "осталось около 60 мин"},
               {3600 + 25 * 60, "осталось около 1 ч 25 мин"}};
  for (const auto& c : cases) EXPECT_EQ(TimeLeftText(c.seconds).toStdString(), c.text) << c.seconds;
}

// The dialog's percentage is the bar's own: QProgressBar draws value·100 / steps cut
// down, so the text cuts the same value, also where share·100 falls just under a whole
// number in binary (0.29·100 is 28.999…).
TEST(ProgressShown, TheTextsPercentageIsTheBars) {
  const struct {
    double share;
    int bar;
    const char* percent;
  } cases[] = {{0, 0, "сделано 0 %"},         {0.29, 290, "сделано 29 %"},   {0.57, 570, "сделано 57 %"},
               {0.4499, 449, "сделано 44 %"}, {0.9999, 999, "сделано 99 %"}, {1, 1000, "сделано 100 %"}};
  for (const auto& c : cases) {
    const ShownProgress shown = ProgressShown(20, 26, c.share, 1, 1000);
    EXPECT_EQ(shown.barValue, c.bar) << c.share;
    EXPECT_NE(shown.text.toStdString().find(c.percent), std::string::npos) << shown.text.toStdString();
    EXPECT_EQ(shown.text.indexOf(QStringLiteral("осталось")), -1) << "the time left only after two seconds";
  }
  EXPECT_EQ(ProgressShown(26, 26, 0.95, 9, 1000).text.toStdString(),
            "Вычисление интеграла: проход 26 из 26, сделано 95 % работы; осталось меньше секунды");
  EXPECT_EQ(ProgressShown(25, 26, 0.44, 4.4, 1000).text.toStdString(),
            "Вычисление интеграла: проход 25 из 26, сделано 44 % работы; осталось около 6 с");
}

}  // namespace
}  // namespace rgr
