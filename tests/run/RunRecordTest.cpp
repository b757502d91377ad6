// The record a run leaves, without any window: how each kind of run ends, where a
// failed one stopped, and that it holds only what the run itself produced.
#include <gtest/gtest.h>

#include <cmath>

#include "run/RunCommand.h"

namespace rgr {
namespace {

using Ending = RunRecord::Ending;
using Stage = RunRecord::Stage;
using Kind = RunRecord::Box::Kind;

// The window's example, with "," as the separator.
EntryTexts Example() { return {u"0", u"1", u"0,001", u"20", u"0,5", u"0,5", u"4", u"1", u"2", u"0,5"}; }

EntryTexts With(EntryTexts texts, std::initializer_list<std::pair<int, std::u16string>> changes) {
  for (const auto& [field, text] : changes) texts[std::size_t(field - 1)] = text;
  return texts;
}

RunRecord RunOf(const EntryTexts& texts, RunSetup setup = {}) {
  setup.caption = u"rgr";
  setup.separator = u',';
  return RunCommand(texts, setup);
}

struct Case {
  const char* name;
  EntryTexts texts;
  Ending ending;
  Stage stage;  // where a failed run stopped
  int read, passes, foundPass;
  Kind box;
  std::u16string text, integral, ending_text;
  std::size_t curves;
};

class RunRecordCases : public testing::TestWithParam<Case> {};

TEST_P(RunRecordCases, EndsAsTheWindowWouldShow) {
  const Case& c = GetParam();
  const RunRecord r = RunOf(c.texts);
  EXPECT_EQ(r.ending, c.ending);
  if (c.ending == Ending::Failed) {
    EXPECT_EQ(r.stage, c.stage);
  }
  EXPECT_EQ(r.read, c.read);
  EXPECT_EQ(int(r.passes.size()), c.passes);
  EXPECT_EQ(r.foundPass, c.foundPass);
  EXPECT_EQ(r.box.kind, c.box);
  EXPECT_EQ(r.box.caption, u"rgr");
  EXPECT_EQ(r.box.text, c.text);
  EXPECT_EQ(r.integral, c.integral);
  EXPECT_EQ(EndingText(r), c.ending_text);
  EXPECT_EQ(r.curves.size(), c.curves);
  EXPECT_EQ(r.texts, c.texts);
  // The exact value is worked out exactly when the integral is.
  EXPECT_EQ(r.exact.has_value(), r.read == EntryCount);
}

const Case kCases[] = {
    {"Found", Example(), Ending::Found, {}, 10, 6, 6, Kind::Message, u"Интеграл найден за 6 итераций",
     u"0,3249207039", u"Точность Eps достигнута на проходе 6.", 3},
    {"EpsNotAReal", With(Example(), {{3, u"abc"}}), Ending::Failed, Stage::Reading, 2, 0, 0, Kind::Error,
     u"'abc' is not a valid floating point value.", u"",
     u"Поле «Погрешность Eps=» не прочитано: 'abc' is not a valid floating point value", 0},
    {"NWithATrailingBlank", With(Example(), {{7, u"4 "}}), Ending::Failed, Stage::Reading, 6, 0, 0, Kind::Error,
     u"'4 ' is not a valid integer value.", u"",
     u"Поле «Кол-во зн. арг. N=» не прочитано: '4 ' is not a valid integer value", 0},
    {"FaultAtALimit", With(Example(), {{1, u"700"}}), Ending::Failed, Stage::Limit, 10, 0, 0, Kind::Error,
     u"Floating point overflow.", u"",
     u"Вычисление прервано ошибкой на пределе интегрирования: Floating point overflow", 0},
    {"FaultInAPass", With(Example(), {{1, u"680"}, {2, u"690"}, {3, u"0"}, {4, u"16"}}), Ending::Failed, Stage::Pass,
     10, 14, 0, Kind::Error, u"Floating point overflow.", u"",
     u"Вычисление прервано ошибкой на проходе 15: Floating point overflow", 0},
    {"EpsOfOne", With(Example(), {{3, u"1"}}), Ending::Refused, {}, 10, 1, 0, Kind::Message,
     u"Погрешность Eps должна быть < 1", u"",
     u"Погрешность Eps не меньше 1: после 1 проходов запуск остановлен без результата.", 0},
    {"NotFound", With(Example(), {{3, u"0"}, {4, u"3"}}), Ending::NotFound, {}, 10, 3, 0, Kind::Message,
     u"Интеграл не найден за 3 итераций", u"", u"Точность Eps не достигнута за 3 проходов.", 0},
    {"NoPass", With(Example(), {{4, u"0"}}), Ending::NotFound, {}, 10, 0, 0, Kind::Message,
     u"Интеграл не найден за 0 итераций", u"", u"Точность Eps не достигнута за 0 проходов.", 0},
    {"FaultInTheTable", With(Example(), {{8, u"1000"}, {9, u"1000"}, {6, u"0,2"}, {7, u"3"}}), Ending::Failed,
     Stage::Table, 10, 6, 6, Kind::Error, u"Floating point overflow.", u"0,3249207039",
     u"Интеграл найден на проходе 6; таблица прервана ошибкой: Floating point overflow", 0},
    {"NAbove20", With(Example(), {{7, u"21"}}), Ending::Failed, Stage::Table, 10, 6, 6, Kind::Error,
     u"Кол-во зн. арг. N должно быть не больше 20.", u"0,3249207039",
     u"Интеграл найден на проходе 6; таблица прервана ошибкой: Кол-во зн. арг. N должно быть не больше 20", 0},
    {"AFifthParameterValue", With(Example(), {{8, u"1"}, {9, u"5"}, {10, u"1"}}), Ending::Failed, Stage::Chart, 10, 6,
     6, Kind::Error, u"List index out of bounds (4)", u"0,3249207039",
     u"Интеграл найден на проходе 6; график прерван ошибкой: List index out of bounds (4)", 4},
};

INSTANTIATE_TEST_SUITE_P(Runs, RunRecordCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The cells and curves are the run's own: what a freshly opened window shows after it.
TEST(RunRecord, HoldsTheCellsAndCurvesItDrew) {
  const RunRecord r = RunOf(Example());
  const auto grid = r.Grid(20, false);
  ASSERT_EQ(grid.size(), 20u);
  EXPECT_EQ(grid[0][0], u"X/A");
  EXPECT_EQ(grid[0][3], u"A[3]=2");
  EXPECT_EQ(grid[4][0], u"X[4]=2");
  EXPECT_EQ(grid[1][1], u"-0,349038");
  EXPECT_EQ(grid[4][3], u"3,94824");
  EXPECT_EQ(grid[5][1], u"");
  const auto trimmed = r.Grid(20, true);
  EXPECT_EQ(trimmed.size(), 5u);
  EXPECT_EQ(trimmed[0].size(), 4u);
  ASSERT_EQ(r.curves.size(), 3u);
  EXPECT_EQ(r.curves[1].title, u"A[2]");
  EXPECT_EQ(r.curves[1].xs, (std::vector<double>{0.5, 1, 1.5, 2}));
  EXPECT_EQ(r.curves[1].ys.size(), 4u);
  ASSERT_TRUE(r.table.has_value());
  EXPECT_EQ(r.table->CountA, 3);
  // The fifth value's column header is written before its series fails; nothing after.
  const RunRecord five = RunOf(With(Example(), {{8, u"1"}, {9, u"5"}, {10, u"1"}}));
  const auto g5 = five.Grid(20, true);
  EXPECT_EQ(g5[0][5], u"A[5]=5");
  EXPECT_EQ(g5[1][5], u"");
  EXPECT_EQ(g5[0].size(), 6u);
}

// The last argument header of N = 20 is row 20, beyond a 20-row grid: kept in the
// record, left out of the window's grid.
TEST(RunRecord, KeepsTheRowPastTheGrid) {
  const RunRecord r = RunOf(With(Example(), {{5, u"0"}, {6, u"0,1"}, {7, u"20"}}));
  EXPECT_EQ(r.Grid(20, true).size(), 20u);
  const auto all = r.Grid(21, true);
  ASSERT_EQ(all.size(), 21u);
  EXPECT_EQ(all[20][0], u"X[20]=1,9");
}

// Each pass with its ratio and its error against the exact value, computed as stored.
// The first two passes have no ratio: the first pass's d is its estimate itself, not a
// difference, and would make the second's ratio mean nothing.
TEST(RunRecord, PassesCarryRatiosAndErrors) {
  const RunRecord r = RunOf(Example());
  ASSERT_EQ(r.passes.size(), 6u);
  ASSERT_TRUE(r.exact && r.exact->inRange);
  EXPECT_TRUE(std::isnan(r.passes[0].ratio));
  EXPECT_TRUE(std::isnan(r.passes[1].ratio));
  for (std::size_t k = 1; k < r.passes.size(); ++k) {
    if (k >= 2) {
      EXPECT_EQ(r.passes[k].ratio, r.passes[k - 1].report.d / r.passes[k].report.d);
    }
    EXPECT_EQ(r.passes[k].report.subintervals, 2 << k);
  }
  EXPECT_EQ(r.passes[5].report.I, 0x1.4cb80353e42e4p-2);
  // The error is against the exact value itself, not its double: within half an ulp of
  // the difference with the rounded one.
  EXPECT_NEAR(r.passes[5].error, r.passes[5].report.I - r.exact->value, std::ldexp(1.0, -54) / 2);
}

// The run so far reaches the caller when its passes begin and after each pass, and the
// finished record holds the same passes as the last of them.
TEST(RunRecord, TellsTheRunSoFar) {
  std::vector<RunRecord> seen;
  RunSetup setup;
  setup.progressed = [&](const RunRecord& r) { seen.push_back(r); };
  const RunRecord r = RunOf(Example(), setup);
  ASSERT_EQ(seen.size(), 7u);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].ending, Ending::Running);
    EXPECT_EQ(seen[i].passes.size(), i);
    EXPECT_EQ(EndingText(seen[i]), u"Идёт вычисление…");
  }
  EXPECT_EQ(seen.back().passes.back().report.I, r.passes.back().report.I);
  EXPECT_TRUE(seen.back().cells.empty());
}

// A cancel keeps the passes made and shows nothing: no box, no integral, no cell.
TEST(RunRecord, ACancelledRunShowsNothing) {
  RunSetup setup;
  setup.compute = [](const Work& work) { work([](int pass, int, double) { return pass < 16; }); };
  const RunRecord r = RunOf(With(Example(), {{3, u"0"}, {4, u"26"}}), setup);
  EXPECT_EQ(r.ending, Ending::Cancelled);
  EXPECT_EQ(r.passes.size(), 15u);
  EXPECT_EQ(r.box.kind, Kind::None);
  EXPECT_TRUE(r.integral.empty());
  EXPECT_TRUE(r.cells.empty());
  EXPECT_EQ(EndingText(r), u"Вычисление отменено после прохода 15.");
}

// Runge's and Richardson's columns against the stored estimates, worked out again in
// quadruple precision and rounded as the x87 unit rounds them: to its 64 bits, then to
// the stored double. 4 I_k - I_(k-1) is exact in 64 bits, not in 53: formed in double,
// one value in three or so comes out a unit off.
TEST(RunRecord, RungeAndRichardsonFromTheEstimates) {
  for (const EntryTexts& texts : {With(Example(), {{3, u"0"}, {4, u"12"}}),
                                  With(Example(), {{1, u"-3"}, {2, u"5"}, {3, u"0"}, {4, u"12"}})}) {
    const RunRecord r = RunOf(texts);
    ASSERT_EQ(r.passes.size(), 12u);
    EXPECT_TRUE(std::isnan(r.passes[0].runge) && std::isnan(r.passes[0].richardson));
    for (std::size_t k = 1; k < r.passes.size(); ++k) {
      const RunRecord::Pass& p = r.passes[k];
      const __float128 d = p.report.d, I = p.report.I, before = r.passes[k - 1].report.I;
      EXPECT_EQ(p.runge, double(static_cast<long double>(d / 3))) << k;
      EXPECT_EQ(p.richardson, double(static_cast<long double>((4 * I - before) / 3))) << k;
      // Once the rule is in force (from pass 7 for [-3, 5], whose cos^2(6x) needs the
      // finer steps), Richardson's step takes its leading error away, and Runge's rule
      // tells the error of I_k.
      EXPECT_NEAR(p.richardsonError, p.richardson - r.exact->value, std::fabs(r.exact->value) * 0x1p-53) << k;
      if (k >= 6) {
        EXPECT_LT(std::fabs(p.richardsonError) * 20, std::fabs(p.error)) << k;
        EXPECT_NEAR(std::fabs(p.error) / p.runge, 1, 0.1) << k;
      }
    }
  }
}

// Round-off takes over where 2^k rounded additions outweigh the rule's own error: for
// [0, 1] at pass 23, where the ratio jumps to 14.5 and the error stops falling.
TEST(RunRecord, RoundOffTakesOverAtPass23On0To1) {
  const RunRecord r = RunOf(With(Example(), {{3, u"0"}, {4, u"26"}}));
  ASSERT_EQ(r.passes.size(), 26u);
  EXPECT_EQ(RoundOffPass(r), 23);
  // A run that stops before then shows none, nor one whose ratios wander before the rule
  // is in force while its error still falls ([-3, 5], passes 5 and 6).
  EXPECT_EQ(RoundOffPass(RunOf(Example())), 0);
  EXPECT_EQ(RoundOffPass(RunOf(With(Example(), {{1, u"-3"}, {2, u"5"}, {3, u"0"}, {4, u"12"}}))), 0);
}

// The rule's order is in force from the pass where the ratio settles within 10 % of 4:
// pass 5 for [0, 1], whatever Eps; pass 7 for [-3, 5], after ratios of 1.23, 4.002 (one
// pass near 4 among wandering ones), 0.0144 and 36.97.
TEST(RunRecord, TheRatioSettlesNearFour) {
  const struct {
    const char* name;
    RunRecord run;
    int steady;
  } cases[] = {
      {"the example", RunOf(Example()), 5},
      {"[0, 1] to 22 passes", RunOf(With(Example(), {{3, u"0"}, {4, u"22"}})), 5},
      {"[-3, 5] to 12 passes", RunOf(With(Example(), {{1, u"-3"}, {2, u"5"}, {3, u"0"}, {4, u"12"}})), 7},
      {"two passes have no ratio", RunOf(With(Example(), {{3, u"0"}, {4, u"2"}})), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SteadyRatioPass(c.run), c.steady) << c.name;
}

TEST(RunRecord, NotFoundNamesThePassesMade) {
  const struct {
    int Km;
    std::u16string text;
  } cases[] = {{-3, u"Интеграл не найден за -3 итераций"},
               {0, u"Интеграл не найден за 0 итераций"},
               {30, u"Интеграл не найден за 30 итераций"},
               {31, u"Интеграл не найден за 30 итераций"},
               {64, u"Интеграл не найден за 30 итераций"}};
  for (const auto& c : cases) EXPECT_EQ(NotFoundMessage(c.Km), c.text) << c.Km;
}

TEST(RunRecord, ErrorBoxTextEndsWithAFullStopOnlyAfterACharacterAboveIt) {
  EXPECT_EQ(ErrorBoxText(u"Floating point overflow"), u"Floating point overflow.");
  EXPECT_EQ(ErrorBoxText(u"List index out of bounds (4)"), u"List index out of bounds (4)");
  EXPECT_EQ(ErrorBoxText(u"done."), u"done.");
  EXPECT_EQ(ErrorBoxText(u""), u"");
}

}  // namespace
}  // namespace rgr
