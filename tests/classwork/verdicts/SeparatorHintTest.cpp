// A number refused for the file's decimal separator is told with the option that reads
// it; any other refusal, and a run that read its entries, get no such word.
#include "classwork/verdicts/SeparatorHint.h"

#include <gtest/gtest.h>

#include <string>

#include "run/RunCommand.h"

namespace rgr {
namespace {

struct Case {
  const char* name;
  char16_t separator;
  // The ten entries in the window's order, so the third is Eps and the fifth Xn, the names the
  // hints use.
  EntryTexts entries;
  // Empty when the hint has to stay silent, so those cases check for silence just as strictly as
  // the others check the wording.
  std::u16string hint;
  // Picks how the hint ends: with the command-line option to start with, or with a request to mend
  // the number in the file and open it again.
  SlipRemedy remedy = SlipRemedy::Option;
};

class SeparatorHintTest : public testing::TestWithParam<Case> {};

TEST_P(SeparatorHintTest, TellsTheOptionOnlyForTheOtherSeparator) {
  RunSetup setup;
  setup.separator = GetParam().separator;
  // The hint is drawn from the outcome of a real run, so the entries are first read with the
  // case's separator. The 7 is the file line the hint should name.
  EXPECT_EQ(SeparatorHint(RunCommand(GetParam().entries, setup), 7, GetParam().remedy), GetParam().hint);
}

// The silent cases mark the limit of the hint. "20,5" has the other mark, but Km must be an
// integer, so changing the separator would not make it readable; "abc" is no number with either
// mark.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SeparatorHintTest,
    testing::Values(
        Case{"point_in_a_comma_file",
             u',',
             {u"0", u"1", u"0.001", u"20", u"0,5", u"0,5", u"4", u"1", u"2", u"0,5"},
             u"строка 7, поле Eps: «0.001» записано с точкой, а числа читаются с запятой; если в файле десятичный "
             u"разделитель — точка, запустите с --decimal-separator=."},
        Case{"comma_in_a_point_file",
             u'.',
             {u"0", u"1", u"0.001", u"20", u"0,5", u"0.5", u"4", u"1", u"2", u"0.5"},
             u"строка 7, поле Xn: «0,5» записано с запятой, а числа читаются с точкой; если в файле десятичный "
             u"разделитель — запятая, запустите с --decimal-separator=,"},
        Case{"point_in_a_comma_file_to_mend",
             u',',
             {u"0", u"1", u"0.001", u"20", u"0,5", u"0,5", u"4", u"1", u"2", u"0,5"},
             u"строка 7, поле Eps: «0.001» записано с точкой, а числа читаются с запятой; исправьте его в файле и "
             u"откройте файл снова",
             SlipRemedy::MendTheFile},
        Case{"not_a_number_either_way", u',', {u"0", u"1", u"abc", u"20", u"0", u"1", u"4", u"1", u"2", u"1"}, {}},
        Case{"an_integer_entry_with_a_fraction", u'.', {u"0", u"1", u"0.001", u"20,5", u"0", u"1", u"4", u"1", u"2", u"1"},
             {}},
        Case{"read_whole", u'.', {u"0", u"1", u"0.001", u"20", u"0.5", u"0.5", u"4", u"1", u"2", u"0.5"}, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
