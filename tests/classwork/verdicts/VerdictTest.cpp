// A student's answer against the window's: the same number however it is typed, more
// digits only when every one is right for the computed double, a near one only within
// the tolerance, a box's text where the variant ends in a box, and no verdict at all
// where the file's own number was refused for its decimal mark.
#include "classwork/verdicts/Verdict.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "run/RunCommand.h"

namespace rgr {
namespace {

// What a run showed, as the check sees it.
struct Shown {
  // The defaults describe a run that succeeded, so a case sets only what differs from that.
  // ErrorBox and some rows of the table below fill these fields by position, so a field added or
  // moved here shifts their values.
  RunRecord::Ending ending = RunRecord::Ending::Found;
  // A found integral comes with a message box too, so the kind of box alone does not tell what
  // answer is due. With Found the number is expected; with NotFound or Refused and the same
  // Message kind, the box's text is.
  RunBox::Kind box = RunBox::Kind::Message;
  std::u16string boxText = u"Интеграл найден за 6 итераций";
  std::u16string integral;
  double value = 0;  // the double the integral's text shows
};

// Turns a case into the record Judge takes, without running any computation. The comma is fixed
// here because the integrals in the cases are written with one; the answers may still use a point,
// as the second row of the table does.
RunRecord Record(const Shown& shown) {
  RunRecord run;
  run.separator = u',';
  run.ending = shown.ending;
  run.box.kind = shown.box;
  run.box.text = shown.boxText;
  run.integral = shown.integral;
  run.integralValue = shown.value;
  return run;
}

// The text and the double are given apart because the verdict depends on both: the text is what
// the window displays, while the double holds the digits beyond it. Nothing here checks that they
// agree, so a new case must give a text that is its double rounded as the window would. The ending
// and the box keep their defaults.
Shown Integral(std::u16string text, double value) { return {.integral = std::move(text), .value = value}; }
// The integral of the README's first variant, and one the window shows without its
// tenth digit, a zero.
Shown Usual() { return Integral(u"0,3249207039", 0.324920703883477); }
// To ten significant digits the double is 0,1232837120, and the window drops that last zero,
// leaving nine digits. An answer of ten digits is therefore longer than the shown text and is held
// against the double: 0,1232837120 is right and 0,1232837119 is wrong.
Shown TrailingZero() { return Integral(u"0,123283712", 0.12328371198909574); }
// The integral may be given as well, for a run that had found it before a later step failed. The
// double stays 0 even then, so these cases must be settled by the ending and the box, not by
// comparing numbers.
Shown ErrorBox(std::u16string text, std::u16string integral = {}) {
  return {RunRecord::Ending::Failed, RunBox::Kind::Error, std::move(text), std::move(integral)};
}

// One row of the table: a run, what the student handed in, and the verdict due. The answer is the
// number and the message is the box's text copied out; either may be empty. The tolerance is
// relative, and 0 grants none. The name becomes part of the test's name, so it has to be unique
// and made of letters, digits and underscores.
struct Case {
  const char* name;
  Shown shown;
  std::u16string answer, message;
  double tolerance;
  Verdict::Kind kind;
  std::u16string text;
};

class JudgeTest : public testing::TestWithParam<Case> {};

// Checks the kind and the whole sentence separately, so a change of wording and a change of
// judgement fail on different lines.
TEST_P(JudgeTest, TellsTheVerdict) {
  const Case& c = GetParam();
  // Only the two texts are filled in: the entries stay empty, since the outcome of the run comes
  // ready-made from Record.
  Variant variant;
  variant.answer = c.answer;
  variant.message = c.message;
  const Verdict verdict = Judge(variant, Record(c.shown), c.tolerance);
  EXPECT_EQ(verdict.kind, c.kind);
  const std::u16string text = VerdictText(verdict, u',');
  EXPECT_EQ(text, c.text);
  // The short word used in the summary has to open the full sentence, so that the two cannot drift
  // apart when either is reworded.
  EXPECT_TRUE(text.starts_with(VerdictWord(verdict))) << "the summary's word is not the line's";
}

// The full stop belongs to the box's text. One case below copies the message without it and is
// still right, as is one with other case and extra blanks.
const std::u16string kNotAReal = u"'abc' is not a valid floating point value.";

// The relative difference is measured from the double, not from the shown text: for 0,32492070399
// against 0.324920703883477 it is 1.065E-10 / 0.32492, or 3,28E-10. An answer with too few digits
// is Short when it is the double correctly rounded to that many, as 0,324921 is, and Wrong
// otherwise, as 0,5 is where one digit would give 0,3. Typed final zeros after the mark count as
// digits: 0,32492070 has eight and is Short, while 0,3249207000 has ten and is Wrong. The
// --tolerance 1e-6 hint is expected only where that tolerance would accept the answer.
INSTANTIATE_TEST_SUITE_P(
    Answers, JudgeTest,
    testing::Values(
        Case{"as_shown", Integral(u"0,1234567891", 0.12345678909876), u"0,1234567891", {}, 0, Verdict::Right, u"верно"},
        Case{"with_a_point_and_a_trailing_zero", Integral(u"0,1234567891", 0.12345678909876), u" 0.12345678910 ", {}, 0,
             Verdict::Right, u"верно"},
        Case{"in_another_form", Integral(u"1,234567891E-5", 1.2345678911E-5), u"0,00001234567891", {}, 0, Verdict::Right,
             u"верно"},
        Case{"the_double_itself", Usual(), u"0,324920703883477", {}, 0, Verdict::Right, u"верно"},
        Case{"one_more_digit", Usual(), u"0,32492070388", {}, 0, Verdict::Right, u"верно"},
        Case{"one_more_digit_wrong", Usual(), u"0,32492070399", {}, 0, Verdict::Wrong,
             u"неверно: ожидалось 0,3249207039, дано 0,32492070399, относительная разница 3,28E-10; с --tolerance 1e-6 "
             u"ответ был бы принят"},
        Case{"more_digits_wrong_even_within_a_tiny_tolerance", Usual(), u"0,32492070399", {}, 1e-20, Verdict::Wrong,
             u"неверно: ожидалось 0,3249207039, дано 0,32492070399, относительная разница 3,28E-10; с --tolerance 1e-6 "
             u"ответ был бы принят"},
        Case{"more_digits_than_a_trailing_zero_leaves", TrailingZero(), u"0,12328371198909574", {}, 0, Verdict::Right,
             u"верно"},
        Case{"the_trailing_zero_written", TrailingZero(), u"0,1232837120", {}, 0, Verdict::Right, u"верно"},
        Case{"ten_digits_where_nine_are_shown", TrailingZero(), u"0,1232837119", {}, 0, Verdict::Wrong,
             u"неверно: ожидалось 0,123283712, дано 0,1232837119, относительная разница 7,23E-10; с --tolerance 1e-6 "
             u"ответ был бы принят"},
        Case{"a_zero_typed_last_and_wrong", Integral(u"15,47385521", 15.473855213), u"15,47385520", {}, 0, Verdict::Wrong,
             u"неверно: ожидалось 15,47385521, дано 15,47385520, относительная разница 8,40E-10; с --tolerance 1e-6 "
             u"ответ был бы принят"},
        Case{"zeros_typed_where_digits_are_due", Usual(), u"0,3249207000", {}, 0, Verdict::Wrong,
             u"неверно: ожидалось 0,3249207039, дано 0,3249207000, относительная разница 1,20E-8; с --tolerance 1e-6 "
             u"ответ был бы принят"},
        Case{"a_zero_typed_last_counts_in_short", Usual(), u"0,32492070", {}, 0, Verdict::Short,
             u"неверно: ответ дан с 8 значащими цифрами, в окне их 10; ожидалось 0,3249207039, дано 0,32492070; с "
             u"--tolerance 1e-6 ответ был бы принят"},
        Case{"the_shown_number_with_zeros_typed", Integral(u"7,3249237", 7.32492370012), u"7,324923700", {}, 0,
             Verdict::Right, u"верно"},
        Case{"the_shown_number_with_zeros_where_the_double_differs", Integral(u"7,3249237", 7.32492370012),
             u"7,3249237000000", {}, 0, Verdict::Right, u"верно"},
        Case{"the_shown_number_in_an_exponent", Integral(u"1502,5", 1502.5), u"1,5025E3", {}, 0, Verdict::Right, u"верно"},
        Case{"short_with_a_zero_before_the_exponent", Integral(u"1502,5", 1502.5), u"1,50E3", {}, 0, Verdict::Short,
             u"неверно: ответ дан с 3 значащими цифрами, в окне их 5; ожидалось 1502,5, дано 1,50E3"},
        Case{"short_with_the_zeros_of_an_integer", Integral(u"1234,5", 1234.5), u"1200", {}, 0, Verdict::Short,
             u"неверно: ответ дан с 2 значащими цифрами, в окне их 5; ожидалось 1234,5, дано 1200"},
        Case{"typed_with_a_minus_sign_and_cyrillic_e", Integral(u"-13,33489612", -13.334896123), u"\u22121,333489612\u04351",
             {}, 0, Verdict::Right, u"верно"},
        Case{"grouped_with_a_no_break_space_after", Integral(u"-13,33489612", -13.334896123), u"-13,334 896 12\u00A0", {}, 0,
             Verdict::Right, u"верно"},
        Case{"one_unit_off_in_the_last_digit", Integral(u"0,1234567891", 0.12345678909876), u"0,1234567892", {}, 0,
             Verdict::Wrong,
             u"неверно: ожидалось 0,1234567891, дано 0,1234567892, относительная разница 8,20E-10; с --tolerance 1e-6 "
             u"ответ был бы принят"},
        Case{"short", Usual(), u"0,324921", {}, 0, Verdict::Short,
             u"неверно: ответ дан с 6 значащими цифрами, в окне их 10; ожидалось 0,3249207039, дано 0,324921; с "
             u"--tolerance 1e-6 ответ был бы принят"},
        Case{"short_by_one_digit", Usual(), u"0,324920704", {}, 0, Verdict::Short,
             u"неверно: ответ дан с 9 значащими цифрами, в окне их 10; ожидалось 0,3249207039, дано 0,324920704; с "
             u"--tolerance 1e-6 ответ был бы принят"},
        Case{"one_digit", Integral(u"0,1234567891", 0.12345678909876), u"0,1", {}, 0, Verdict::Short,
             u"неверно: ответ дан с 1 значащей цифрой, в окне их 10; ожидалось 0,1234567891, дано 0,1"},
        Case{"short_and_wrong", Usual(), u"0,5", {}, 0, Verdict::Wrong,
             u"неверно: ожидалось 0,3249207039, дано 0,5, относительная разница 5,39E-1"},
        Case{"short_within_the_tolerance", Integral(u"0,1234567891", 0.12345678909876), u"0,1235", {}, 1e-3, Verdict::Right,
             u"верно: относительная разница 3,50E-4"},
        Case{"short_beyond_the_tolerance", Integral(u"0,1234567891", 0.12345678909876), u"0,1235", {}, 1e-4, Verdict::Short,
             u"неверно: ответ дан с 4 значащими цифрами, в окне их 10; ожидалось 0,1234567891, дано 0,1235"},
        Case{"negative_for_positive", Integral(u"2,5", 2.5), u"-2,5", {}, 0, Verdict::Wrong,
             u"неверно: ожидалось 2,5, дано -2,5, относительная разница 2,00E0"},
        Case{"zero_written_otherwise", Integral(u"0", 0), u"0,000", {}, 0, Verdict::Right, u"верно"},
        Case{"negative_zero", Integral(u"0", -0.0), u"-0", {}, 0, Verdict::Right, u"верно"},
        Case{"anything_for_zero", Integral(u"0", 0), u"1E-300", {}, 1, Verdict::Wrong,
             u"неверно: ожидалось 0, дано 1E-300, относительная разница ∞"},
        Case{"overflowing", Integral(u"2,5", 2.5), u"1E99999", {}, 0, Verdict::Wrong,
             u"неверно: ожидалось 2,5, дано 1E99999, относительная разница ∞"},
        Case{"words", Integral(u"0,5", 0.5), u"около 0,5", {}, 0, Verdict::NotANumber,
             u"неверно: ответ «около 0,5» — не число; ожидалось 0,5"},
        Case{"two_marks", Integral(u"0,5", 0.5), u"0,5.0", {}, 0, Verdict::NotANumber,
             u"неверно: ответ «0,5.0» — не число; ожидалось 0,5"},
        Case{"none", Integral(u"0,5", 0.5), {}, {}, 0, Verdict::NoAnswer, u"неверно: ответа нет; ожидалось 0,5"},
        Case{"a_number_for_an_error", ErrorBox(kNotAReal), u"0,5", {}, 0, Verdict::BoxInstead,
             u"неверно: вариант заканчивается ошибкой «'abc' is not a valid floating point value.», а дано «0,5»"},
        Case{"nothing_for_an_error", ErrorBox(kNotAReal), {}, {}, 0, Verdict::BoxInstead,
             u"неверно: вариант заканчивается ошибкой «'abc' is not a valid floating point value.», а ответа нет"},
        Case{"the_error_copied_without_its_full_stop", ErrorBox(kNotAReal), {}, u"'abc' is not a valid floating point value",
             0, Verdict::Right, u"верно"},
        Case{"the_integral_of_a_table_that_failed", ErrorBox(u"Floating point overflow.", u"1,5"), u"1,5", {}, 0,
             Verdict::BoxInstead, u"неверно: вариант заканчивается ошибкой «Floating point overflow.», а дано «1,5»"},
        Case{"the_error_in_other_case_and_blanks", ErrorBox(kNotAReal), {}, u" 'ABC'  is not a valid Floating point value. ",
             0, Verdict::Right, u"верно"},
        Case{"the_message_of_a_variant_not_found",
             {RunRecord::Ending::NotFound, RunBox::Kind::Message, u"Интеграл не найден за 20 итераций", {}}, {},
             u"Интеграл не найден за 20 итераций", 0, Verdict::Right, u"верно"},
        Case{"a_number_for_a_message",
             {RunRecord::Ending::Refused, RunBox::Kind::Message, u"Погрешность Eps должна быть < 1", {}}, u"0,5", {}, 0,
             Verdict::BoxInstead, u"неверно: вариант заканчивается сообщением «Погрешность Eps должна быть < 1», а дано «0,5»"},
        Case{"given_up", {RunRecord::Ending::Cancelled, RunBox::Kind::None, {}, {}}, u"0,5", {}, 0, Verdict::NotComputed,
             u"не проверен: вариант не досчитан за отведённое время"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A run of the file's own entries, one typed with the other decimal mark.
struct SlipCase {
  // Here only Eps varies, and the run's outcome follows from it instead of being written into the
  // case.
  const char* name;
  std::u16string eps, answer, message;
  Verdict::Kind kind;
  std::u16string text;
};

class SlipTest : public testing::TestWithParam<SlipCase> {};

// Unlike JudgeTest, this one passes the entries through RunCommand, so it also covers how a
// refused entry in a real run reaches Judge.
TEST_P(SlipTest, IsTheTeachersNotTheStudents) {
  const SlipCase& c = GetParam();
  Variant variant;
  // The line has to be set because the expected text names it, as "строка 4, поле Eps".
  variant.line = 4;
  // Eps is the third of the ten entries. The other fractions are written with a comma to match the
  // separator set below, which leaves Eps as the one entry that can be refused.
  variant.entries = {u"0", u"1", c.eps, u"20", u"0,5", u"0,5", u"4", u"1", u"2", u"0,5"};
  variant.answer = c.answer;
  variant.message = c.message;
  RunSetup setup;
  setup.separator = u',';
  const Verdict verdict = Judge(variant, RunCommand(variant.entries, setup), 0);
  EXPECT_EQ(verdict.kind, c.kind);
  EXPECT_EQ(VerdictText(verdict, u','), c.text);
  EXPECT_TRUE(VerdictText(verdict, u',').starts_with(VerdictWord(verdict)));
}

// This is the message a student copies, again without the box's final full stop.
const std::u16string kPointRefused = u"'0.001' is not a valid floating point value";

// The order of the decisions shows in these rows. A message that matches the box is right even
// when the entry has the other mark, because the variant may be meant to end in that error.
// Without such a message, 0.001 gives Unchecked whether or not there is an answer, since the entry
// would be a number with the other mark. The entry abc is a number with neither, so it counts as
// an ordinary error and the number given for it is BoxInstead.
INSTANTIATE_TEST_SUITE_P(
    Answers, SlipTest,
    testing::Values(
        SlipCase{"an_answer", u"0.001", u"0,3249207039", {}, Verdict::Unchecked,
                 u"не проверен: строка 4, поле Eps: «0.001» записано с точкой, а числа читаются с запятой; если в файле "
                 u"десятичный разделитель — точка, запустите с --decimal-separator=."},
        SlipCase{"no_answer", u"0.001", {}, {}, Verdict::Unchecked,
                 u"не проверен: строка 4, поле Eps: «0.001» записано с точкой, а числа читаются с запятой; если в файле "
                 u"десятичный разделитель — точка, запустите с --decimal-separator=."},
        SlipCase{"made_to_end_in_that_error", u"0.001", {}, kPointRefused, Verdict::Right, u"верно"},
        SlipCase{"not_a_number_either_way", u"abc", u"0,3249207039", {}, Verdict::BoxInstead,
                 u"неверно: вариант заканчивается ошибкой «'abc' is not a valid floating point value.», а дано "
                 u"«0,3249207039»"}),
    [](const testing::TestParamInfo<SlipCase>& info) { return std::string(info.param.name); });

// Three significant digits and an exponent are expected even for values near one, with 0 and
// infinity as the exceptions. Rounding has to carry into the exponent: 9.996e-3 rounds to 10,0E-3
// and must come out as 1,00E-2.
TEST(DifferenceText, OneFormThroughout) {
  const struct {
    long double difference;
    char16_t separator;
    std::u16string text;
  } cases[] = {{0, u',', u"0"},
               {2.0512e-5L, u',', u"2,05E-5"},
               {2.0512e-5L, u'.', u"2.05E-5"},
               {1e6L, u',', u"1,00E6"},
               {0.0012L, u',', u"1,20E-3"},
               {9.996e-3L, u',', u"1,00E-2"},
               {std::numeric_limits<long double>::infinity(), u',', u"∞"}};
  for (const auto& c : cases) EXPECT_EQ(DifferenceText(c.difference, c.separator), c.text);
}

// The id and the name are joined by one space, and if either is empty the other stands alone with
// no stray blank.
TEST(VariantLabel, IdAndNameElseTheLine) {
  const struct {
    std::u16string id, name, label;
  } cases[] = {{u"3", u"Иванова А. А.", u"3 Иванова А. А."},
               {u"3", {}, u"3"},
               {{}, u"Иванова А. А.", u"Иванова А. А."},
               {{}, {}, u"строка 12"}};
  for (const auto& c : cases) {
    // A new variant for each case keeps an id or a name from carrying over to the next.
    Variant variant;
    // The line is set in every case, which shows that it appears in the label only when both the
    // id and the name are empty.
    variant.line = 12;
    variant.id = c.id;
    variant.name = c.name;
    EXPECT_EQ(VariantLabel(variant), c.label);
  }
}

}  // namespace
}  // namespace rgr
