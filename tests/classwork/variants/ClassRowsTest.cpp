// The rows of a class as teachers head and close their sheets: a title above the header,
// a total under the class, and cells whose formula was saved without its value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classwork/variants/VariantsFile.h"

namespace rgr {
namespace {

using Cells = std::vector<std::u16string>;

const Cells kHeader = {u"№", u"ФИО", u"C", u"D", u"Eps", u"Km", u"Xn", u"Dx", u"N", u"An", u"Ak", u"Da", u"Ответ"};
CellRow Row(int number, Cells cells) { return {number, std::move(cells), {}}; }

const Cells kIvanova = {u"1", u"Иванова", u"0", u"1", u"0,001", u"20", u"0,5", u"0,5", u"4", u"1", u"2", u"0,5", u"0,3"};

struct RowsCase {
  const char* name;
  std::vector<CellRow> rows;
  std::vector<int> variantLines;  // of the Good lines
  std::vector<std::u16string> warnings;
  std::u16string refusal = u"";
};

class ClassRowsTest : public testing::TestWithParam<RowsCase> {};

TEST_P(ClassRowsTest, ReadsTheClassUnderItsHeader) {
  const VariantsFile file = ReadVariantsRows(GetParam().rows, 0);
  EXPECT_EQ(file.refusal, GetParam().refusal);
  std::vector<int> lines;
  for (const VariantsLine& line : file.lines)
    if (line.kind == VariantsLine::Good) lines.push_back(line.variant.line);
  EXPECT_EQ(lines, GetParam().variantLines);
  EXPECT_EQ(file.warnings, GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(
    VariantsFile, ClassRowsTest,
    testing::Values(
        RowsCase{"header_first", {Row(1, kHeader), Row(2, kIvanova)}, {2}, {}},
        RowsCase{"merged_title_above", {Row(1, {u"Группа ИВТ-21, вариант РГР"}), Row(3, kHeader), Row(4, kIvanova)}, {4},
                 {u"строка 1 над заголовком пропущена"}},
        RowsCase{"two_title_rows_and_a_blank_one",
                 {Row(1, {u"Группа ИВТ-21"}), Row(2, {u"", u""}), Row(3, {u"РГР", u"весна"}), Row(4, kHeader), Row(5, kIvanova)},
                 {5}, {u"строки 1, 3 над заголовком пропущены"}},
        RowsCase{"header_as_the_tenth_row",
                 {Row(1, {u"1"}), Row(2, {u"2"}), Row(3, {u"3"}), Row(4, {u"4"}), Row(5, {u"5"}), Row(6, {u"6"}), Row(7, {u"7"}),
                  Row(8, {u"8"}), Row(9, {u"9"}), Row(10, kHeader), Row(11, kIvanova)},
                 {11}, {u"строки 1, 2, 3, 4, 5, 6, 7, 8, 9 над заголовком пропущены"}},
        // Past the first ten rows nothing is a header of the ten entries: the file has none.
        RowsCase{"header_as_the_eleventh_row",
                 {Row(1, {u"1"}), Row(2, {u"2"}), Row(3, {u"3"}), Row(4, {u"4"}), Row(5, {u"5"}), Row(6, {u"6"}), Row(7, {u"7"}),
                  Row(8, {u"8"}), Row(9, {u"9"}), Row(10, {u"10"}), Row(11, kHeader)},
                 {}, {}},
        RowsCase{"total_under_the_class",
                 {Row(1, kHeader), Row(2, kIvanova), Row(3, {u"", u"Итого", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"25"})},
                 {2}, {u"строка 3 без чисел варианта (итог, примечание) — пропущена"}},
        RowsCase{"two_notes_under_the_class",
                 {Row(1, kHeader), Row(2, kIvanova), Row(4, {u"", u"Итого"}), Row(5, {u"Проверено 12.05"})},
                 {2}, {u"строки 4, 5 без чисел варианта (итог, примечание) — пропущены"}}),
    [](const testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

// A row of ten numbers is a variant, never a title: a header below it is no header.
TEST(ClassRows, AVariantAboveAHeaderEndsTheSearch) {
  const VariantsFile file = ReadVariantsFile("1;2;3;4;5;6;7;8;9;10\nC;D;Eps;Km;Xn;Dx;N;An;Ak;Da\n");
  EXPECT_FALSE(file.hasHeader);
  EXPECT_EQ(file.lines.size(), 2u);
}

// Its nine decimal commas split the row into ten under ",": the header under the title
// still tells the separator.
TEST(ClassRows, ATitleAboveATextsHeaderIsSkipped) {
  const VariantsFile file = ReadVariantsFile(
      "Группа ИВТ-21, вариант РГР;;;;;;;;;;\nC;D;Eps;Km;Xn;Dx;N;An;Ak;Da;Ответ\n0,1;1,2;0,001;20;0,5;0,5;4;1,5;2,5;0,5;1,25\n");
  EXPECT_TRUE(file.hasAnswer);
  ASSERT_EQ(file.lines.size(), 1u);
  EXPECT_EQ(file.lines[0].variant.line, 3);
  EXPECT_EQ(file.warnings, std::vector<std::u16string>{u"строка 1 над заголовком пропущена"});
}

// Columns 0 and 1 are the number and the name: an entry is column 2 (C) onwards, the answer column 12 (M).
TEST(ClassRows, AFormulaWithoutItsValueIsToldByItsCell) {
  CellRow answer{7, kIvanova, {12}};
  answer.cells[12].clear();
  CellRow entry{8, kIvanova, {4}};
  entry.cells[4].clear();
  const VariantsFile file = ReadVariantsRows({Row(1, kHeader), answer, entry}, 0);
  ASSERT_EQ(file.lines.size(), 2u);
  ASSERT_EQ(file.lines[0].kind, VariantsLine::Good);
  EXPECT_EQ(file.lines[0].variant.unreadable,
            u"в ячейке M7 формула без сохранённого значения — откройте файл в табличном редакторе и сохраните его");
  ASSERT_EQ(file.lines[1].kind, VariantsLine::Bad);
  EXPECT_EQ(file.lines[1].problem, u"строка 8: в ячейке E8 формула без сохранённого значения — откройте файл в "
                                   u"табличном редакторе и сохраните его");
}

// Every entry a formula without a value: still a variant that cannot be read, not a total.
TEST(ClassRows, ARowOfUnstoredFormulasIsNoTotal) {
  CellRow formulas{2, Cells(13), {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  const VariantsFile file = ReadVariantsRows({Row(1, kHeader), formulas}, 0);
  ASSERT_EQ(file.lines.size(), 1u);
  EXPECT_EQ(file.lines[0].kind, VariantsLine::Bad);
  EXPECT_TRUE(file.warnings.empty());
}

}  // namespace
}  // namespace rgr
