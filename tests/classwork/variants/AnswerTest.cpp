// Reading a student's answer: what is a number, its exact decimal value, and how far it
// is from the program's.
#include "classwork/variants/Answer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace rgr {
namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

struct ReadCase {
  const char* name;
  std::u16string text;
  WrittenNumber number;
};

WrittenNumber Number(bool negative, std::string digits, int exponent, long double value) {
  return {WrittenNumber::Number, negative, std::move(digits), exponent, value};
}

const WrittenNumber kEmpty{};
const WrittenNumber kNotNumber{WrittenNumber::NotNumber, false, "", 0, 0};
const WrittenNumber kZero = Number(false, "", 0, 0);

class ReadWrittenNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadWrittenNumberTest, GivesThisNumber) {
  const WrittenNumber read = ReadWrittenNumber(GetParam().text), &expected = GetParam().number;
  EXPECT_EQ(read.kind, expected.kind);
  EXPECT_EQ(read.negative, expected.negative);
  EXPECT_EQ(read.digits, expected.digits);
  EXPECT_EQ(read.exponent, expected.exponent);
  EXPECT_EQ(read.value, expected.value);
}

INSTANTIATE_TEST_SUITE_P(
    Answer, ReadWrittenNumberTest,
    testing::Values(
        ReadCase{"integer", u"42", Number(false, "42", 2, 42)},
        ReadCase{"decimal_comma", u"-3,5", Number(true, "35", 1, -3.5L)},
        ReadCase{"decimal_point", u"3.5", Number(false, "35", 1, 3.5L)},
        ReadCase{"window_text", u"1,234567891E-5", Number(false, "1234567891", -4, 1.234567891E-5L)},
        ReadCase{"extended_precision", u"0,1", Number(false, "1", 0, 0.1L)},
        ReadCase{"zeros_around", u"007,2500", Number(false, "725", 1, 7.25L)},
        ReadCase{"small_fraction", u"0,00120", Number(false, "12", -2, 0.0012L)},
        ReadCase{"only_a_fraction", u",5", Number(false, "5", 0, 0.5L)},
        ReadCase{"mark_at_the_end", u"5.", Number(false, "5", 1, 5)},
        ReadCase{"plus_sign", u"+5", Number(false, "5", 1, 5)},
        ReadCase{"lower_exponent", u"5e-1", Number(false, "5", 0, 0.5L)},
        ReadCase{"signed_exponent", u"+5E+1", Number(false, "5", 2, 50)},
        ReadCase{"blanks_around", u" \t12 ", Number(false, "12", 2, 12)},
        ReadCase{"zero", u"0", kZero},
        ReadCase{"negative_zero", u"-0,000", kZero},
        ReadCase{"zero_with_a_huge_exponent", u"0E999999999999", kZero},
        ReadCase{"beyond_extended_range", u"1E99999", Number(false, "1", 100000, kInfinity)},
        ReadCase{"negative_beyond_extended_range", u"-1E99999", Number(true, "1", 100000, -kInfinity)},
        ReadCase{"subnormal", u"1E-4940", Number(false, "1", -4939, 1E-4940L)},
        ReadCase{"below_extended_range", u"1E-99999", Number(false, "1", -99998, 0)},
        ReadCase{"just_past_the_largest", u"1,2E4932", Number(false, "12", 4933, kInfinity)},
        ReadCase{"largest_exponent_an_int_holds", u"0,1E2147483647", Number(false, "1", 2147483647, kInfinity)},
        ReadCase{"exponent_past_an_int", u"1E2147483647", kNotNumber},
        ReadCase{"huge_exponent", u"1E999999999999999999999999", kNotNumber},
        ReadCase{"huge_negative_exponent", u"1E-999999999999999999999999", kNotNumber},
        ReadCase{"empty", u"", kEmpty},
        ReadCase{"blank", u" \t ", kEmpty},
        ReadCase{"word", u"ответ", kNotNumber},
        ReadCase{"two_marks", u"1,2.3", kNotNumber},
        ReadCase{"digit_grouping", u"1 000", kNotNumber},
        ReadCase{"exponent_without_digits", u"1e", kNotNumber},
        ReadCase{"exponent_sign_without_digits", u"1E+", kNotNumber},
        ReadCase{"exponent_alone", u"e5", kNotNumber},
        ReadCase{"sign_alone", u"-", kNotNumber},
        ReadCase{"mark_alone", u",", kNotNumber},
        ReadCase{"two_signs", u"--1", kNotNumber},
        ReadCase{"unit_after", u"1,5 м", kNotNumber},
        ReadCase{"percent", u"12%", kNotNumber}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct CompareCase {
  const char* name;
  std::u16string given, expected;
  bool same;
  long double difference;  // relative
};

class CompareTest : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, SameValueAndRelativeDifference) {
  const WrittenNumber given = ReadWrittenNumber(GetParam().given), expected = ReadWrittenNumber(GetParam().expected);
  EXPECT_EQ(SameValue(given, expected), GetParam().same);
  EXPECT_EQ(SameValue(expected, given), GetParam().same);
  const long double difference = RelativeDifference(given, expected);
  if (std::isinf(GetParam().difference))
    EXPECT_EQ(difference, GetParam().difference);
  else
    EXPECT_NEAR(double(difference), double(GetParam().difference), double(GetParam().difference) * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Answer, CompareTest,
    testing::Values(
        CompareCase{"comma_and_point", u"0,50", u"0.5", true, 0},
        CompareCase{"exponent_and_fraction", u"5E-1", u"0,5", true, 0},
        CompareCase{"window_text_and_plain", u"0,00001234567891", u"1,234567891E-5", true, 0},
        CompareCase{"signed_zeros", u"-0", u"0", true, 0},
        CompareCase{"right_to_the_last_digit", u"1,234567891E-5", u"1,234567891E-5", true, 0},
        CompareCase{"rounded", u"1,2346E-5", u"1,234567891E-5", false, (1.2346E-5L - 1.234567891E-5L) / 1.234567891E-5L},
        CompareCase{"opposite_sign", u"-1", u"1", false, 2},
        CompareCase{"beyond_extended_precision", u"1,50000000000000000000000001", u"1,5", false, 0},
        CompareCase{"beyond_extended_range", u"1E99999", u"1E99998", false, kInfinity},
        CompareCase{"zero_for_a_number", u"0", u"1", false, 1},
        CompareCase{"number_for_zero", u"1", u"0", false, kInfinity},
        CompareCase{"number_for_an_underflow", u"1", u"1E-99999", false, kInfinity},
        CompareCase{"not_a_number_given", u"ответ", u"1", false, kInfinity},
        CompareCase{"not_a_number_twice", u"x", u"x", false, kInfinity},
        CompareCase{"nothing_given", u"", u"1", false, kInfinity}),
    [](const testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
