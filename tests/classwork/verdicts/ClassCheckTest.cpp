// A class checked in one go, as the teacher's window checks it: every good line run and
// judged in file order, the lines that could not be read and the numbers refused for
// their decimal mark told as notes, the tally, and a check called off leaving nothing.
#include "classwork/verdicts/ClassCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace rgr {
namespace {

// Variants made with seed 7, with answers; line 4 has a cell more than the header, and
// line 5's Eps has a comma where the file's numbers have points.
constexpr char kClass[] =
    "Вариант;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;ФИО;Ответ\n"
    "1;2;2.5;0.01;16;0.9;0.1;6;0.5;1.1;0.2;Иванова;10.41256667\n"
    "2;1.8;2.3;0.001;25;-0.4;0.1;14;0.7;0.8;0.1;Петров;9.5\n"
    "3;1;2;0.001;15;-0.1;0.25;11;-0.1;0.4;0.25;Сидоров;0.5;лишнее\n"
    "4;1;2;0,001;15;-0.1;0.25;11;-0.1;0.4;0.25;Кузнецова;5.061721713\n";

CheckedClass Checked(const GoOn& goOn = [](int, int) { return true; }) {
  const std::optional<CheckedClass> checked = CheckClass(ReadVariantsFile(kClass), u"rgr", u'.', 0, goOn);
  EXPECT_TRUE(checked);
  return checked.value_or(CheckedClass{});
}

TEST(ClassCheckTest, JudgesEveryGoodLineInFileOrder) {
  const CheckedClass checked = Checked();
  ASSERT_EQ(checked.variants.size(), 4u);
  EXPECT_EQ(checked.variants[0].variant.name, u"Иванова");
  EXPECT_EQ(checked.variants[0].verdict.kind, Verdict::Right);
  EXPECT_EQ(checked.variants[1].verdict.kind, Verdict::Wrong);
  EXPECT_EQ(checked.variants[1].verdict.expected, u"9.361851717");
  EXPECT_EQ(checked.variants[2].verdict.kind, Verdict::Wrong);
  EXPECT_EQ(checked.variants[3].verdict.kind, Verdict::Unchecked);
  EXPECT_EQ(checked.right, 1);
  EXPECT_EQ(checked.unchecked, 1);
  // Each variant keeps its own run, read with the file's decimal mark.
  EXPECT_EQ(checked.variants[0].run.integral, u"10.41256667");
  EXPECT_EQ(checked.variants[0].run.separator, u'.');
}

TEST(ClassCheckTest, NotesTheFilesWarningThenTheSlip) {
  const CheckedClass checked = Checked();
  ASSERT_EQ(checked.notes.size(), 2u);
  EXPECT_NE(checked.notes[0].find(u"4"), std::u16string::npos);
  EXPECT_TRUE(checked.notes[1].starts_with(u"строка 5, поле Eps"));
  // The window has no option to name: the number is to be mended.
  EXPECT_TRUE(checked.notes[1].ends_with(u"исправьте его в файле и откройте файл снова"));
  EXPECT_EQ(checked.variants[3].verdict.slip, checked.notes[1]);
}

TEST(ClassCheckTest, NotesALineThatCouldNotBeRead) {
  const std::optional<CheckedClass> checked =
      CheckClass(ReadVariantsFile("0;1;0.001;20;0;0.1;5;1;2;1\n0;1;0.001\n"), u"rgr", u'.', 0, [](int, int) { return true; });
  ASSERT_TRUE(checked);
  EXPECT_EQ(checked->variants.size(), 1u);
  ASSERT_EQ(checked->notes.size(), 1u);
  EXPECT_TRUE(checked->notes[0].starts_with(u"строка 2: нужно 10 полей"));
}

TEST(ClassCheckTest, AsksToGoOnWithTheVariantsDoneOfAll) {
  int asked = 0, lastDone = -1, lastTotal = -1;
  Checked([&](int done, int total) {
    ++asked;
    EXPECT_GE(done, lastDone);
    lastDone = done;
    lastTotal = total;
    return true;
  });
  EXPECT_GT(asked, 4);  // before each variant, and within their integrals
  EXPECT_EQ(lastDone, 3);
  EXPECT_EQ(lastTotal, 4);
}

TEST(ClassCheckTest, CalledOffLeavesNothing) {
  for (const int allowed : {0, 1, 3}) {
    int asked = 0;
    const auto goOn = [&](int, int) { return asked++ < allowed; };
    EXPECT_FALSE(CheckClass(ReadVariantsFile(kClass), u"rgr", u'.', 0, goOn)) << "called off at call " << allowed;
  }
}

struct Tally {
  const char* name;
  int right, done, unchecked;
  std::u16string text;
};

class TallyTest : public testing::TestWithParam<Tally> {};

TEST_P(TallyTest, SaysHowManyWereRight) {
  EXPECT_EQ(TallyText(GetParam().right, GetParam().done, GetParam().unchecked), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(ClassCheck, TallyTest,
                         testing::Values(Tally{"all_right", 6, 6, 0, u"верно 6 из 6"},
                                         Tally{"none_right", 0, 2, 0, u"верно 0 из 2"},
                                         Tally{"some_unchecked", 1, 3, 2, u"верно 1 из 3, не проверено 2"}),
                         [](const testing::TestParamInfo<Tally>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
