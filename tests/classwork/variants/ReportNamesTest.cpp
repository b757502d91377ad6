// Naming the reports of a batch: sortable, told apart, and never a path out of the
// folder or a name the file system refuses.
#include "classwork/variants/ReportNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rgr {
namespace {

// Builds small variants files in memory and compares the whole list of names ReportNames gives
// them. FileOf turns each Row into a line without parsing any text, so a row can hold ids and
// names of any shape. The cases cover how a name is put together, which characters are replaced,
// how duplicates are numbered and where long names are cut. A separate test shows that bad lines
// get no name.
struct Row {
  int line;
  std::u16string id, name;
};

// The kind of each line stays at its default, which ReportNames must treat as good; a test that
// needs a bad line sets the kind afterwards.
VariantsFile FileOf(const std::vector<Row>& rows) {
  VariantsFile file;
  for (const Row& row : rows) {
    VariantsLine line;
    line.variant.line = row.line;
    line.variant.id = row.id;
    line.variant.name = row.name;
    file.lines.push_back(line);
  }
  return file;
}

// Repeats whole strings rather than single units, because the emoji used below takes two char16_t
// units.
std::u16string Repeated(std::u16string_view text, int times) {
  std::u16string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

struct NamesCase {
  const char* name;
  std::vector<Row> rows;
  // One name for each good line, in file order; names after a skipped line move up, so an index
  // here is not always an index into the lines.
  std::vector<std::u16string> names;
};

class ReportNamesTest : public testing::TestWithParam<NamesCase> {};

TEST_P(ReportNamesTest, AreThese) { EXPECT_EQ(ReportNames(FileOf(GetParam().rows)), GetParam().names); }

// The line number stands in for a missing id. Ids made only of digits are padded to the longest,
// so 7 beside 100 becomes 007, but one id of another kind stops the padding for the whole file.
// The limit is 200 bytes of UTF-8, duplicate number included: "1-" and 99 two-byte letters fill
// it, and "-2" costs one letter. A duplicate skips a number that another line already owns, so 3,
// 3 and 3-2 give 3, 3-3 and 3-2.
INSTANTIATE_TEST_SUITE_P(
    ReportNames, ReportNamesTest,
    testing::Values(
        NamesCase{"id_and_name", {{2, u"3", u"Иванова"}, {3, u"12", u"Петров"}}, {u"03-Иванова", u"12-Петров"}},
        NamesCase{"id_only", {{2, u"7", u""}, {3, u"100", u""}}, {u"007", u"100"}},
        NamesCase{"name_only", {{2, u"", u"Иванова"}, {12, u"", u"Петров"}}, {u"02-Иванова", u"12-Петров"}},
        NamesCase{"neither", {{7, u"", u""}, {100, u"", u""}}, {u"007", u"100"}},
        NamesCase{"ids_as_written_pad_to_the_longest", {{2, u"007", u""}, {3, u"5", u""}}, {u"007", u"005"}},
        NamesCase{"other_ids_are_not_padded", {{2, u"А1", u""}, {3, u"1", u""}, {4, u"-3", u""}},
                  {u"А1", u"1", u"-3"}},
        NamesCase{"some_with_ids", {{2, u"1", u"Иванова"}, {3, u"", u"Петров"}}, {u"1-Иванова", u"3-Петров"}},
        NamesCase{"way_up", {{2, u"../../etc/passwd", u""}}, {u"_._.__etc_passwd"}},
        NamesCase{"way_up_in_the_name", {{2, u"", u".."}, {3, u"", u"../x"}}, {u"2-._", u"3-.__x"}},
        NamesCase{"hidden_file", {{2, u".bashrc", u""}}, {u"_bashrc"}},
        NamesCase{"dots_inside_kept_the_last_left_to_the_extension", {{2, u"1.2", u"А. Б."}}, {u"1.2-А. Б"}},
        NamesCase{"backslash_nul_and_controls", {{2, u"a\\b", std::u16string(u"x\0y\x1F\x7F\u0085\u009Fz", 8)}},
                  {u"a_b-x_y____z"}},
        NamesCase{"leading_dot_after_spaces", {{2, u"", u""}, {3, u"  .x  ", u""}}, {u"2", u"_x"}},
        NamesCase{"duplicates_numbered_in_file_order", {{2, u"3", u""}, {3, u"3", u""}, {4, u"3", u""}},
                  {u"3", u"3-2", u"3-3"}},
        NamesCase{"number_taken_by_another_name", {{2, u"3", u""}, {3, u"3", u""}, {4, u"3-2", u""}},
                  {u"3", u"3-3", u"3-2"}},
        NamesCase{"the_same_once_made_safe", {{2, u"a/b", u""}, {3, u"a_b", u""}}, {u"a_b", u"a_b-2"}},
        NamesCase{"case_tells_apart", {{2, u"a", u""}, {3, u"A", u""}}, {u"a", u"A"}},
        NamesCase{"long_name_cut_to_200_bytes", {{2, u"1", Repeated(u"Я", 150)}}, {u"1-" + Repeated(u"Я", 99)}},
        NamesCase{"long_names_numbered_within_200_bytes",
                  {{2, u"1", Repeated(u"Я", 150)}, {3, u"1", Repeated(u"Я", 150)}},
                  {u"1-" + Repeated(u"Я", 99), u"1-" + Repeated(u"Я", 98) + u"-2"}},
        NamesCase{"cut_between_surrogate_pairs", {{2, u"1", Repeated(u"😀", 60)}}, {u"1-" + Repeated(u"😀", 49)}},
        NamesCase{"cut_leaves_no_space_at_the_end", {{2, u"1", Repeated(u"Я", 98) + u" ЯЯ"}},
                  {u"1-" + Repeated(u"Я", 98)}},
        NamesCase{"blank_id_from_elsewhere_is_the_line", {{5, u"   ", u""}}, {u"5"}}),
    [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

TEST(ReportNames, OnlyGoodLinesHaveNames) {
  VariantsFile file = FileOf({{2, u"1", u""}, {3, u"2", u""}, {4, u"3", u""}});
  // The bad line is the middle one and has a usable id, so the result shows that it is left out
  // for its kind and that the line after it is still named.
  file.lines[1].kind = VariantsLine::Bad;
  EXPECT_EQ(ReportNames(file), (std::vector<std::u16string>{u"1", u"3"}));
}

}  // namespace
}  // namespace rgr
