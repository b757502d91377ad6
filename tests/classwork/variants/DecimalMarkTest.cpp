// The decimal mark of a class file's numbers, for the window that has no option for it:
// the other one only where the real entries hold it and never the usual one.
#include "classwork/variants/DecimalMark.h"

#include <gtest/gtest.h>

#include <string>

namespace rgr {
namespace {

struct Case {
  const char* name;
  const char* file;
  char16_t usual, found;
};

class DecimalMarkTest : public testing::TestWithParam<Case> {};

TEST_P(DecimalMarkTest, FindsTheFilesMark) {
  EXPECT_EQ(FileDecimalMark(ReadVariantsFile(GetParam().file), GetParam().usual), GetParam().found);
}

constexpr char kPoints[] = "C;D;Eps;Km;Xn;Dx;N;An;Ak;Da\n0;1;0.001;20;0;0.1;5;1;2;1\n";
constexpr char kCommas[] = "C;D;Eps;Km;Xn;Dx;N;An;Ak;Da\n0;1;0,001;20;0;0,1;5;1;2;1\n";
constexpr char kBoth[] = "C;D;Eps;Km;Xn;Dx;N;An;Ak;Da\n0;1;0,001;20;0;0.1;5;1;2;1\n";
constexpr char kWhole[] = "C;D;Eps;Km;Xn;Dx;N;An;Ak;Da\n0;1;1E-3;20;0;1;5;1;2;1\n";
// Only the answers have a mark: it says nothing of the entries.
constexpr char kAnswerOnly[] = "C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;Ответ\n0;1;1E-3;20;0;1;5;1;2;1;0.5\n";

INSTANTIATE_TEST_SUITE_P(
    Files, DecimalMarkTest,
    testing::Values(Case{"points_where_commas_are_usual", kPoints, u',', u'.'},
                    Case{"commas_where_points_are_usual", kCommas, u'.', u','},
                    Case{"commas_where_they_are_usual", kCommas, u',', u','},
                    Case{"both_marks", kBoth, u',', u','}, Case{"both_marks_points_usual", kBoth, u'.', u'.'},
                    Case{"no_mark_at_all", kWhole, u',', u','}, Case{"mark_in_the_answers_only", kAnswerOnly, u',', u','}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
