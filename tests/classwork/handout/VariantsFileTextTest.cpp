// The variants file a teacher prints or hands to the batch: its header, numbering and
// fields exactly, in UTF-8 without a byte order mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "classwork/handout/MakeVariants.h"

namespace rgr {
namespace {

const char kHeader[] = "Вариант;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da\n";

TEST(VariantsFileText, HeaderThenOneNumberedLineEach) {
  const std::vector<EntryTexts> variants{
      {u"0", u"1", u"0,001", u"20", u"0,5", u"0,5", u"4", u"1", u"2", u"0,5"},
      {u"-0,5", u"1,5", u"0,0001", u"25", u"-1", u"0,25", u"15", u"-1", u"-0,4", u"0,2"},
  };
  EXPECT_EQ(VariantsFileText(variants), std::string(kHeader) +
                                            "1;0;1;0,001;20;0,5;0,5;4;1;2;0,5\n"
                                            "2;-0,5;1,5;0,0001;25;-1;0,25;15;-1;-0,4;0,2\n");
  EXPECT_EQ(VariantsFileText({}), kHeader);
}

TEST(VariantsFileText, NumbersEveryLineInOrder) {
  std::istringstream file(VariantsFileText(MakeVariants(12, 5, u'.')));
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line + "\n", kHeader);
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    EXPECT_EQ(line.substr(0, line.find(';')), std::to_string(number));
    EXPECT_EQ(std::count(line.begin(), line.end(), ';'), 10) << line;
  }
  EXPECT_EQ(number, 12);
}

}  // namespace
}  // namespace rgr
