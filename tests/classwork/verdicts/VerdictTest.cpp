// A student's answer against the window's: the same number however it is written, a
// near one only within the tolerance, and a box's text where the variant ends in a box.
#include "classwork/verdicts/Verdict.h"

#include <gtest/gtest.h>

#include <string>

namespace rgr {
namespace {

// What a run showed, as the check sees it.
struct Shown {
  RunRecord::Ending ending = RunRecord::Ending::Found;
  RunBox::Kind box = RunBox::Kind::Message;
  std::u16string boxText = u"Интеграл найден за 6 итераций";
  std::u16string integral;
};

RunRecord Record(const Shown& shown) {
  RunRecord run;
  run.separator = u',';
  run.ending = shown.ending;
  run.box.kind = shown.box;
  run.box.text = shown.boxText;
  run.integral = shown.integral;
  return run;
}

Shown Integral(std::u16string text) { return {.integral = std::move(text)}; }
Shown ErrorBox(std::u16string text, std::u16string integral = {}) {
  return {RunRecord::Ending::Failed, RunBox::Kind::Error, std::move(text), std::move(integral)};
}

struct Case {
  const char* name;
  Shown shown;
  std::u16string answer, message;
  double tolerance;
  Verdict::Kind kind;
  std::u16string text;
};

class JudgeTest : public testing::TestWithParam<Case> {};

TEST_P(JudgeTest, TellsTheVerdict) {
  const Case& c = GetParam();
  Variant variant;
  variant.answer = c.answer;
  variant.message = c.message;
  const Verdict verdict = Judge(variant, Record(c.shown), c.tolerance);
  EXPECT_EQ(verdict.kind, c.kind);
  EXPECT_EQ(VerdictText(verdict, u','), c.text);
}

const std::u16string kNotAReal = u"'abc' is not a valid floating point value.";

INSTANTIATE_TEST_SUITE_P(
    Answers, JudgeTest,
    testing::Values(
        Case{"as_shown", Integral(u"0,1234567891"), u"0,1234567891", {}, 0, Verdict::Right, u"верно"},
        Case{"with_a_point_and_a_trailing_zero", Integral(u"0,1234567891"), u" 0.12345678910 ", {}, 0, Verdict::Right,
             u"верно"},
        Case{"in_another_form", Integral(u"1,234567891E-5"), u"0,00001234567891", {}, 0, Verdict::Right, u"верно"},
        Case{"one_unit_off_in_the_last_digit", Integral(u"0,1234567891"), u"0,1234567892", {}, 0, Verdict::Wrong,
             u"неверно: ожидалось 0,1234567891, дано 0,1234567892, относительная разница 8,1E-10"},
        Case{"rounded", Integral(u"0,1234567891"), u"0,1235", {}, 0, Verdict::Wrong,
             u"неверно: ожидалось 0,1234567891, дано 0,1235, относительная разница 0,00035"},
        Case{"rounded_within_the_tolerance", Integral(u"0,1234567891"), u"0,1235", {}, 1e-3, Verdict::Right,
             u"верно: относительная разница 0,00035"},
        Case{"rounded_beyond_the_tolerance", Integral(u"0,1234567891"), u"0,1235", {}, 1e-4, Verdict::Wrong,
             u"неверно: ожидалось 0,1234567891, дано 0,1235, относительная разница 0,00035"},
        Case{"negative_for_positive", Integral(u"2,5"), u"-2,5", {}, 0, Verdict::Wrong,
             u"неверно: ожидалось 2,5, дано -2,5, относительная разница 2"},
        Case{"zero_written_otherwise", Integral(u"0"), u"0,000", {}, 0, Verdict::Right, u"верно"},
        Case{"anything_for_zero", Integral(u"0"), u"1E-300", {}, 1, Verdict::Wrong,
             u"неверно: ожидалось 0, дано 1E-300, относительная разница INF"},
        Case{"words", Integral(u"0,5"), u"около 0,5", {}, 0, Verdict::NotANumber,
             u"неверно: ответ «около 0,5» — не число; ожидалось 0,5"},
        Case{"two_marks", Integral(u"0,5"), u"0,5.0", {}, 0, Verdict::NotANumber,
             u"неверно: ответ «0,5.0» — не число; ожидалось 0,5"},
        Case{"none", Integral(u"0,5"), {}, {}, 0, Verdict::NoAnswer, u"неверно: ответа нет; ожидалось 0,5"},
        Case{"a_number_for_an_error", ErrorBox(kNotAReal), u"0,5", {}, 0, Verdict::BoxInstead,
             u"неверно: вариант заканчивается ошибкой «'abc' is not a valid floating point value.», а дано «0,5»"},
        Case{"nothing_for_an_error", ErrorBox(kNotAReal), {}, {}, 0, Verdict::BoxInstead,
             u"неверно: вариант заканчивается ошибкой «'abc' is not a valid floating point value.», а ответа нет"},
        Case{"the_error_copied_without_its_full_stop", ErrorBox(kNotAReal), {}, u"'abc' is not a valid floating point value",
             0, Verdict::Right, u"верно"},
        Case{"the_integral_of_a_table_that_failed", ErrorBox(u"Floating point overflow.", u"1,5"), u"1,5", {}, 0,
             Verdict::BoxInstead, u"неверно: вариант заканчивается ошибкой «Floating point overflow.», а дано «1,5»"},
        Case{"the_message_of_a_variant_not_found",
             {RunRecord::Ending::NotFound, RunBox::Kind::Message, u"Интеграл не найден за 20 итераций", {}}, {},
             u"Интеграл не найден за 20 итераций", 0, Verdict::Right, u"верно"},
        Case{"a_number_for_a_message",
             {RunRecord::Ending::Refused, RunBox::Kind::Message, u"Погрешность Eps должна быть < 1", {}}, u"0,5", {}, 0,
             Verdict::BoxInstead, u"неверно: вариант заканчивается сообщением «Погрешность Eps должна быть < 1», а дано «0,5»"},
        Case{"given_up", {RunRecord::Ending::Cancelled, RunBox::Kind::None, {}, {}}, u"0,5", {}, 0, Verdict::NotComputed,
             u"не проверен: вариант не досчитан за отведённое время"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(VariantLabel, IdAndNameElseTheLine) {
  const struct {
    std::u16string id, name, label;
  } cases[] = {{u"3", u"Иванова А. А.", u"3 Иванова А. А."},
               {u"3", {}, u"3"},
               {{}, u"Иванова А. А.", u"Иванова А. А."},
               {{}, {}, u"строка 12"}};
  for (const auto& c : cases) {
    Variant variant;
    variant.line = 12;
    variant.id = c.id;
    variant.name = c.name;
    EXPECT_EQ(VariantLabel(variant), c.label);
  }
}

}  // namespace
}  // namespace rgr
