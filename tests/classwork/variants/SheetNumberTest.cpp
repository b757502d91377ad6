// A workbook's number cell as an entry: the value in full, in the shortest text that
// reads back to it, never the sheet's display rounding.
#include "classwork/variants/SheetNumber.h"

#include <gtest/gtest.h>

namespace rgr {
namespace {

struct NumberCase {
  // Becomes the test's name through the lambda below, so it must be unique in the table and hold
  // just letters, digits and underscores, as GoogleTest requires.
  const char* name;
  const char* stored;
  // Takes the place of the stored point in a number that can be read: 0.001 with a comma gives
  // 0,001.
  char16_t separator;
  std::u16string text;
};

class SheetNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(SheetNumberTest, IsWrittenSo) {
  // Compares texts, not values: 2.0099999999999998 and 2.01 are the same double, so a numeric
  // comparison would pass even if the number were not shortened.
  EXPECT_EQ(SheetNumberText(GetParam().stored, GetParam().separator), GetParam().text);
}

// Exponents lose their plus sign and leading zeros, so 1E-05 becomes 1E-5 and 1.5E+300 becomes
// 1,5E300. 1E+400 overflows a double and comes back as stored, plus sign included, just as #DIV/0!
// and the empty text do.
INSTANTIATE_TEST_SUITE_P(
    SheetNumber, SheetNumberTest,
    testing::Values(NumberCase{"whole", "20", u',', u"20"}, NumberCase{"fraction_with_comma", "0.001", u',', u"0,001"},
                    NumberCase{"fraction_with_point", "0.001", u'.', u"0.001"},
                    NumberCase{"excel_17_digits_shortened", "2.0099999999999998", u',', u"2,01"},
                    NumberCase{"shown_rounded_kept_whole", "0.32492070390000002", u',', u"0,3249207039"},
                    NumberCase{"small_exponent", "1E-05", u',', u"1E-5"},
                    NumberCase{"large_exponent", "1.5E+300", u',', u"1,5E300"},
                    NumberCase{"negative", "-3.5", u',', u"-3,5"}, NumberCase{"zero", "0", u',', u"0"},
                    NumberCase{"negative_zero", "-0", u',', u"-0"},
                    NumberCase{"largest", "1.7976931348623157E+308", u'.', u"1.7976931348623157E308"},
                    NumberCase{"smallest_subnormal", "4.9406564584124654E-324", u'.', u"5E-324"},
                    NumberCase{"not_a_number_stays", "#DIV/0!", u',', u"#DIV/0!"},
                    NumberCase{"beyond_double_stays", "1E+400", u',', u"1E+400"},
                    NumberCase{"empty", "", u',', u""}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
