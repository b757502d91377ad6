// Reading a student's answer: what is a number, its exact decimal value, and how far it
// is from the program's.
#include "classwork/variants/Answer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace rgr {
namespace {

// Stands for two things below: the value of a number too large for a long double, whose digits and
// exponent are still read exactly, and a relative difference that has no finite answer, as when
// the expected number is zero or one side is no number.
constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// A text and every part that reading it must give. The name becomes the end of the test's name, so
// it holds letters, digits and underscores only, and may not repeat within the suite.
struct ReadCase {
  const char* name;
  std::u16string text;
  WrittenNumber number;
};

// Builds the expected number in the form the reader uses: the value is 0.DIGITS times ten to the
// exponent, with no zeros at either end of the digits. So 42 is "42" with exponent 2, 3,5 is "35"
// with 1, and 0,00120 is "12" with -2. The count of significant digits is not set here;
// TypedDigitsTest checks it.
WrittenNumber Number(bool negative, std::string digits, int exponent, long double value) {
  return {WrittenNumber::Number, negative, std::move(digits), exponent, value};
}

// A default WrittenNumber is what an empty or blank text must give, which keeps "nothing was
// typed" apart from "this is no number".
const WrittenNumber kEmpty{};
// A refused text leaves nothing behind: no sign, digits, exponent or value from the part that
// could be read, as in "1,2.3" or "-".
const WrittenNumber kNotNumber{WrittenNumber::NotNumber, false, "", 0, 0};
// Zero has a single form, without digits, sign or exponent, so that 0, -0,000 and 0E999999999999
// give equal fields.
const WrittenNumber kZero = Number(false, "", 0, 0);

class ReadWrittenNumberTest : public testing::TestWithParam<ReadCase> {};

// Compares field by field, so a failure tells which part was misread. The value is compared
// exactly, not within a tolerance: the reader must round to the same long double as the compiler
// does for the literal.
TEST_P(ReadWrittenNumberTest, GivesThisNumber) {
  const WrittenNumber read = ReadWrittenNumber(GetParam().text), &expected = GetParam().number;
  EXPECT_EQ(read.kind, expected.kind);
  EXPECT_EQ(read.negative, expected.negative);
  EXPECT_EQ(read.digits, expected.digits);
  EXPECT_EQ(read.exponent, expected.exponent);
  EXPECT_EQ(read.value, expected.value);
}

// The expected values need the L suffix: 0.1 without it is rounded to a double first and differs
// from 0.1L where long double is wider. The limit on exponents applies to the normalised form:
// 0,1E2147483647 has exponent 2147483647 and is read, while 1E2147483647 would need 2147483648,
// more than an int holds, and is refused. A value out of range is no refusal: 1E99999 is infinite
// and 1E-99999 is 0, both with their digits. Blanks may group digits or surround the
// multiplication sign, but not follow the sign or precede the mark or the E.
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
        ReadCase{"digit_grouping", u"13,334 896 12", Number(false, "1333489612", 2, 13.33489612L)},
        ReadCase{"grouped_by_no_break_spaces", u"1\u00A0000\u202F000", Number(false, "1", 7, 1E6L)},
        ReadCase{"minus_sign", u"\u221213,33489612", Number(true, "1333489612", 2, -13.33489612L)},
        ReadCase{"en_dash", u"\u20130,5", Number(true, "5", 0, -0.5L)},
        ReadCase{"cyrillic_exponent", u"1,333489612\u04351", Number(false, "1333489612", 2, 13.33489612L)},
        ReadCase{"capital_cyrillic_exponent", u"5\u0415\u22121", Number(false, "5", 0, 0.5L)},
        ReadCase{"times_ten_to_the", u"1,5\u00D710^3", Number(false, "15", 4, 1500)},
        ReadCase{"middle_dot_ten_to_the", u"1,5 \u00B7 10^\u22123", Number(false, "15", -2, 1.5E-3L)},
        ReadCase{"asterisk_ten_to_the", u"1,5*10^+3", Number(false, "15", 4, 1500)},
        ReadCase{"trailing_thin_and_no_break_spaces", u"0,5\u2009\u00A0", Number(false, "5", 0, 0.5L)},
        ReadCase{"blank_before_the_mark", u"1 ,5", kNotNumber},
        ReadCase{"blank_after_the_sign", u"- 5", kNotNumber},
        ReadCase{"ten_to_without_a_power", u"1,5\u00D710^", kNotNumber},
        ReadCase{"times_without_ten", u"1,5\u00D73", kNotNumber},
        ReadCase{"blank_before_the_exponent", u"1,5 E3", kNotNumber},
        ReadCase{"exponent_without_digits", u"1e", kNotNumber},
        ReadCase{"exponent_sign_without_digits", u"1E+", kNotNumber},
        ReadCase{"exponent_alone", u"e5", kNotNumber},
        ReadCase{"sign_alone", u"-", kNotNumber},
        ReadCase{"mark_alone", u",", kNotNumber},
        ReadCase{"two_signs", u"--1", kNotNumber},
        ReadCase{"unit_after", u"1,5 м", kNotNumber},
        ReadCase{"percent", u"12%", kNotNumber}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A text and how many of its typed digits count as significant. It is kept apart from ReadCase
// because the normalised digits lose the zeros at the end, and this count is what remembers them.
struct TypedCase {
  const char* name;
  std::u16string text;
  int significant;
};

class TypedDigitsTest : public testing::TestWithParam<TypedCase> {};

// Looks at the count alone; ReadWrittenNumberTest covers the other fields.
TEST_P(TypedDigitsTest, CountsTheDigitsGiven) {
  EXPECT_EQ(ReadWrittenNumber(GetParam().text).significant, GetParam().significant);
}

// Counting starts at the first digit that is not zero, so 0,00120 has 3. Zeros at the end count
// only if a decimal mark was typed: 1500 has 2 digits, 1500. has 4 and 1500,0 has 5. The exponent
// changes nothing, so 150E1 has 2 and 1,50E3 has 3. The count can thus exceed the length of the
// stored digits, which are "15" for all three spellings of 1500. Zero has no significant digits,
// however many decimals are typed.
INSTANTIATE_TEST_SUITE_P(
    Answer, TypedDigitsTest,
    testing::Values(
        TypedCase{"a_zero_typed_last", u"15,47385520", 10},
        TypedCase{"zeros_typed_after_the_shown_digits", u"7,324923700", 10},
        TypedCase{"no_zero_at_the_end", u"7,3249237", 8},
        TypedCase{"leading_zeros_are_not_digits", u"0,00120", 3},
        TypedCase{"zeros_of_an_integer_are_not", u"1500", 2},
        TypedCase{"zeros_of_an_integer_before_a_mark_are", u"1500.", 4},
        TypedCase{"zeros_of_an_integer_and_its_fraction", u"1500,0", 5},
        TypedCase{"exponent_after_a_zero", u"1,50E3", 3},
        TypedCase{"exponent_after_an_integer", u"150E1", 2},
        TypedCase{"grouped_integer", u"1 000 000", 1},
        TypedCase{"grouped_fraction", u"13,334 896 10", 10},
        TypedCase{"only_a_fraction", u",50", 2},
        TypedCase{"zero", u"0", 0},
        TypedCase{"zero_with_decimals", u"0,000", 0},
        TypedCase{"negative_zero", u"-0", 0}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// Two texts, whether they are the same number, and how far the given one is from the expected one.
// The order matters for the difference, which is measured against the expected number: 0 given for
// 1 is off by 1, but 1 given for 0 is infinitely far off.
struct CompareCase {
  const char* name;
  std::u16string given, expected;
  bool same;
  long double difference;  // relative
};

class CompareTest : public testing::TestWithParam<CompareCase> {};

// Both texts go through the reader first, so these cases also depend on its normal form. Equality
// is asked in both orders, as it must not depend on which side is the student's; the difference is
// asked in one, since it does.
TEST_P(CompareTest, SameValueAndRelativeDifference) {
  const WrittenNumber given = ReadWrittenNumber(GetParam().given), expected = ReadWrittenNumber(GetParam().expected);
  EXPECT_EQ(SameValue(given, expected), GetParam().same);
  EXPECT_EQ(SameValue(expected, given), GetParam().same);
  const long double difference = RelativeDifference(given, expected);
  // Infinity needs its own branch: EXPECT_NEAR subtracts the two values, and infinity minus
  // infinity is NaN, which passes no comparison. In the other branch the tolerance shrinks with
  // the expected difference, so an expected 0 admits nothing but 0.
  if (std::isinf(GetParam().difference))
    EXPECT_EQ(difference, GetParam().difference);
  else
    EXPECT_NEAR(double(difference), double(GetParam().difference), double(GetParam().difference) * 1e-12);
}

// Equality goes by the decimal digits and not by the long double, and two cases hold that apart:
// 1,50000000000000000000000001 differs from 1,5 although the relative difference comes out as 0,
// and 1E99999 differs from 1E99998 although both values are infinite. A text that is no number
// equals nothing, not even the same text. For "rounded", 1,2346 against 1,234567891 is off by
// about 0,000026 of the latter.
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

// A student's text, the double it is judged against, and the verdict. The double stands for its
// exact binary value, not for the short decimal written in the table.
struct DigitsCase {
  const char* name;
  std::u16string given;
  double exact;
  bool right;
};

// Judges an answer by the precision it was typed with, so a short answer is given more room than a
// long one.
class DigitsRightTest : public testing::TestWithParam<DigitsCase> {};

// The unit is that of the last significant digit, and exactly half of it still passes: for 0,125
// the unit of 0,12 is 0,01, and both 0,12 and 0,13 are 0,005 away and right, while 0,11 is 0,015
// away and wrong. The typed zeros matter: 1500 has a unit of 100 and accepts 1549, but 1500. has a
// unit of 1 and rejects 1500,6. Zero has no last significant digit and is not right even for 0.
TEST_P(DigitsRightTest, WithinHalfAUnitOfItsLastDigit) {
  EXPECT_EQ(DigitsRight(ReadWrittenNumber(GetParam().given), ExactNumber(GetParam().exact)), GetParam().right);
}

// 0.1 is 0,1000000000000000055511151231257827021181583404541015625 exactly.
INSTANTIATE_TEST_SUITE_P(
    Answer, DigitsRightTest,
    testing::Values(
        DigitsCase{"every_digit_of_the_double", u"0,1000000000000000055511151231257827021181583404541015625", 0.1, true},
        DigitsCase{"more_digits_than_the_double_has", u"0,10000000000000000555111512312578270211815834045410156250000", 0.1, true},
        DigitsCase{"just_inside", u"0,10000000000000000555111512312578270211815834045410156", 0.1, true},
        DigitsCase{"just_outside", u"0,10000000000000000555111512312578270211815834045410155", 0.1, false},
        DigitsCase{"short_and_right", u"0,10000000000000001", 0.1, true},
        DigitsCase{"rounded_down_past_the_double", u"0,1000000000000000", 0.1, true},
        DigitsCase{"half_a_unit_below", u"0,12", 0.125, true},
        DigitsCase{"half_a_unit_above", u"0,13", 0.125, true},
        DigitsCase{"a_unit_and_a_half", u"0,11", 0.125, false},
        DigitsCase{"the_integral", u"0,324920703883477", 0.324920703883477, true},
        DigitsCase{"the_integral_in_eleven_digits", u"0,32492070388", 0.324920703883477, true},
        DigitsCase{"the_integral_wrong_in_the_eleventh", u"0,32492070399", 0.324920703883477, false},
        DigitsCase{"shown_without_a_trailing_zero", u"0,12328371198909574", 0.12328371198909574, true},
        DigitsCase{"negative", u"\u221213,334896123", -13.334896123, true},
        DigitsCase{"other_sign", u"13,334896123", -13.334896123, false},
        DigitsCase{"a_power_of_ten_apart", u"3,24920703883477", 0.324920703883477, false},
        DigitsCase{"rounded_up_a_power", u"1,0", 0.99, true},
        DigitsCase{"subnormal", u"4,94E-324", 4.9406564584124654E-324, true},
        DigitsCase{"a_zero_typed_last_is_judged", u"15,47385520", 15.473855213, false},
        DigitsCase{"a_zero_typed_last_and_right", u"15,47385520", 15.473855204, true},
        DigitsCase{"zeros_typed_past_the_double_and_right", u"0,12500000000000000000000000000000000000000000000000000000000000",
                   0.125, true},
        DigitsCase{"zeros_typed_past_the_double_where_it_has_digits",
                   u"0,10000000000000000000000000000000000000000000000000000000000000", 0.1, false},
        DigitsCase{"integer_zeros_within_half_a_hundred", u"1500", 1549.0, true},
        DigitsCase{"integer_zeros_beyond_half_a_hundred", u"1500", 1551.0, false},
        DigitsCase{"integer_zeros_before_a_mark", u"1500.", 1500.4, true},
        DigitsCase{"integer_zeros_before_a_mark_beyond", u"1500.", 1500.6, false},
        DigitsCase{"exponent_after_a_zero_within", u"1,50E3", 1504.9, true},
        DigitsCase{"exponent_after_a_zero_beyond", u"1,50E3", 1505.1, false},
        DigitsCase{"zero_given", u"0", 0.0, false},
        DigitsCase{"number_for_zero", u"1E-30", 0.0, false},
        DigitsCase{"number_for_negative_zero", u"-1E-30", -0.0, false},
        DigitsCase{"not_a_number", u"x", 0.1, false}),
    [](const testing::TestParamInfo<DigitsCase>& info) { return std::string(info.param.name); });

// The zeros printed after a double's last digit are none of its digits.
TEST(ExactNumberTest, CountsOnlyTheDoublesDigits) {
  // 0.1 is stored as an odd integer over 2 to the 55th, which takes exactly 55 decimals, the first
  // of them not zero; hence 55 digits ending in 5.
  const WrittenNumber exact = ExactNumber(0.1);
  EXPECT_EQ(exact.digits, "1000000000000000055511151231257827021181583404541015625");
  EXPECT_EQ(exact.significant, 55);
}

TEST(ExactNumberTest, SignedZerosAreZero) {
  // -0.0 equals 0.0 in C++ but carries a sign bit that printing shows as a minus. It must not
  // reach the result, or the two zeros would be different numbers.
  for (const double zero : {0.0, -0.0}) {
    const WrittenNumber exact = ExactNumber(zero);
    EXPECT_EQ(exact.kind, WrittenNumber::Number);
    EXPECT_FALSE(exact.negative);
    EXPECT_EQ(exact.digits, "");
  }
}

}  // namespace
}  // namespace rgr
