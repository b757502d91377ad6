// Naming the reports of a batch: sortable, told apart, and never a path out of the
// folder or a name the file system refuses.
#include "classwork/variants/ReportNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace rgr {
namespace {

// What a report's name is made from: the id, the student's name, and the line in the file, which
// stands in when the id is blank. The cases below are lists of these rows, turned into a class
// file by FileOf and handed to ReportNames. Lines mostly start at 2, as under a header.
struct Row {
  int line;
  std::u16string id, name;
};

// Fills in only the fields that naming reads. The kind keeps its default, which has to be Good for
// these lines to receive names.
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

// Makes texts long enough to meet the limit of 200 bytes. The limit is in UTF-8 bytes while the
// string holds UTF-16 units: "Я" is one unit and two bytes, an emoji two units and four bytes.
std::u16string Repeated(std::u16string_view text, int times) {
  std::u16string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// The rows of one file and the names expected for them, in file order.
struct NamesCase {
  const char* name;
  std::vector<Row> rows;
  std::vector<std::u16string> names;
};

class ReportNamesTest : public testing::TestWithParam<NamesCase> {};

// Compares the whole list at once, because a name depends on the other rows: they set the width
// ids are padded to and the names already taken.
TEST_P(ReportNamesTest, AreThese) { EXPECT_EQ(ReportNames(FileOf(GetParam().rows)), GetParam().names); }

// Ids are padded only if each is all digits: 3 beside 12 becomes 03, but 1 beside А1 stays. A
// repeated name gets the first number that no row has as its own name: with 3, 3 and 3-2 the
// second row becomes 3-3. The cut leaves room for that number: "1-" and 99 letters of two bytes
// make 200, so with "-2" only 98 fit. A character is not split: "1-" and 49 emoji make 198 bytes,
// and a fiftieth would need 202. A dot after a dot becomes an underscore, so no ".." is left.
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
        NamesCase{"case_does_not_tell_apart", {{2, u"a", u""}, {3, u"A", u""}}, {u"a", u"A-2"}},
        NamesCase{"cyrillic_case_does_not_tell_apart", {{2, u"Иванов", u""}, {3, u"иванов", u""}, {4, u"ёж", u""}, {5, u"ЁЖ", u""}},
                  {u"Иванов", u"иванов-2", u"ёж", u"ЁЖ-2"}},
        NamesCase{"letters_one_case_has_two_of_are_apart", {{2, u"straße", u""}, {3, u"STRASSE", u""}},
                  {u"straße", u"STRASSE"}},
        NamesCase{"number_taken_in_another_case", {{2, u"a", u""}, {3, u"A", u""}, {4, u"A-2", u""}},
                  {u"a", u"A-3", u"A-2"}},
        NamesCase{"the_same_once_bidirectional_controls_are_dropped", {{2, u"Иванов", u""}, {3, u"Иванов\u202E", u""}},
                  {u"Иванов", u"Иванов-2"}},
        NamesCase{"device_names_made_safe_and_told_apart", {{2, u"con", u""}, {3, u"CON", u""}}, {u"con_", u"CON_-2"}},
        NamesCase{"device_name_left_by_blanks_and_dots_at_the_end", {{2, u"nul  . .", u""}}, {u"nul_"}},
        NamesCase{"device_name_cut_to_200_bytes", {{2, u"CON." + Repeated(u"Я", 150), u""}},
                  {u"CON_." + Repeated(u"Я", 97)}},
        NamesCase{"names_that_only_begin_as_devices", {{2, u"Nul-", u""}, {3, u"CONSOLE", u""}, {4, u"COM10", u""},
                                                       {5, u"LPT", u""}, {6, u"AUXILIARY.txt", u""}, {7, u"xCON", u""}},
                  {u"Nul-", u"CONSOLE", u"COM10", u"LPT", u"AUXILIARY.txt", u"xCON"}},
        NamesCase{"long_name_cut_to_200_bytes", {{2, u"1", Repeated(u"Я", 150)}}, {u"1-" + Repeated(u"Я", 99)}},
        NamesCase{"long_names_numbered_within_200_bytes",
                  {{2, u"1", Repeated(u"Я", 150)}, {3, u"1", Repeated(u"Я", 150)}},
                  {u"1-" + Repeated(u"Я", 99), u"1-" + Repeated(u"Я", 98) + u"-2"}},
        NamesCase{"cut_between_surrogate_pairs", {{2, u"1", Repeated(u"😀", 60)}}, {u"1-" + Repeated(u"😀", 49)}},
        NamesCase{"cut_leaves_no_space_at_the_end", {{2, u"1", Repeated(u"Я", 98) + u" ЯЯ"}},
                  {u"1-" + Repeated(u"Я", 98)}},
        NamesCase{"blank_id_from_elsewhere_is_the_line", {{5, u"   ", u""}}, {u"5"}}),
    [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

// Names a test by its character's code, since most of these characters cannot stand in a test
// name. U, four digits and the closing NUL take 6 of the 8 bytes.
std::string Hex(char16_t c) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "U%04X", unsigned(c));
  return hex;
}

// Puts the character in the middle, where the rules for the start and end of a name, such as those
// for dots and blanks, do not interfere. Adding it as a single char16_t also keeps NUL, which
// would end a C string.
std::u16string Between(char16_t c) { return std::u16string(u"a") + c + u"b"; }

// What FAT32, exFAT or NTFS refuses in a name, and every control character.
std::vector<char16_t> Refused() {
  std::vector<char16_t> refused(std::begin(u"\\/:*?\"<>|"), std::end(u"\\/:*?\"<>|") - 1);
  // Starts at 0, so NUL is among the characters tested.
  for (char16_t c = 0; c < 0x20; ++c) refused.push_back(c);
  // DEL and the control characters from 0x80 to 0x9F lie side by side, so one loop takes both.
  for (char16_t c = 0x7F; c <= 0x9F; ++c) refused.push_back(c);
  return refused;
}

class RefusedCharacterTest : public testing::TestWithParam<char16_t> {};

// One refused character gives exactly one underscore; it is neither dropped nor doubled.
TEST_P(RefusedCharacterTest, StandsAsAnUnderscore) {
  EXPECT_EQ(ReportNames(FileOf({{2, Between(GetParam()), u""}})), std::vector<std::u16string>{u"a_b"});
}

INSTANTIATE_TEST_SUITE_P(ReportNames, RefusedCharacterTest, testing::ValuesIn(Refused()),
                         [](const testing::TestParamInfo<char16_t>& info) { return Hex(info.param); });

// These characters are invisible and only steer the direction of text. They are dropped, not
// replaced, so that two names that differ in nothing else are found to be the same and numbered.
class BidiControlTest : public testing::TestWithParam<char16_t> {};

TEST_P(BidiControlTest, IsDropped) {
  EXPECT_EQ(ReportNames(FileOf({{2, Between(GetParam()), u""}})), std::vector<std::u16string>{u"ab"});
}

INSTANTIATE_TEST_SUITE_P(ReportNames, BidiControlTest,
                         testing::Values(u'\u061C', u'\u200E', u'\u200F', u'\u202A', u'\u202B', u'\u202C', u'\u202D',
                                         u'\u202E', u'\u2066', u'\u2067', u'\u2068', u'\u2069'),
                         [](const testing::TestParamInfo<char16_t>& info) { return Hex(info.param); });

// An id that Windows would take for a device, and the file name it must become. The test's name is
// a std::string here because Devices puts it together at run time.
struct DeviceCase {
  std::string name;
  std::u16string id, safe;
};

// Each device name Windows keeps, as typed, in small letters, and before an extension,
// with and without blanks.
std::vector<DeviceCase> Devices() {
  // Pairs a name fit for a test with the device's real spelling; the two part ways at the
  // superscript digits below.
  std::vector<std::pair<std::string, std::u16string>> devices{{"CON", u"CON"}, {"PRN", u"PRN"}, {"AUX", u"AUX"},
                                                              {"NUL", u"NUL"}};
  for (const auto& [ascii, port] : {std::pair{"COM", u"COM"}, std::pair{"LPT", u"LPT"}}) {
    for (char d = '0'; d <= '9'; ++d) devices.emplace_back(ascii + std::string(1, d), port + std::u16string(1, d));
    // Windows also takes the superscripts ¹, ² and ³ as port numbers. They are not allowed in a
    // test name, so there they are spelled out. With ten digits and three superscripts for each
    // port, and the four names above, there are 30 devices.
    for (const auto& [n, superscript] : {std::pair{"1", u'\u00B9'}, std::pair{"2", u'\u00B2'}, std::pair{"3", u'\u00B3'}})
      devices.emplace_back(ascii + std::string("_superscript_") + n, port + std::u16string(1, superscript));
  }
  std::vector<DeviceCase> cases;
  for (const auto& [name, device] : devices) {
    std::u16string small = device;
    // Lowers only A to Z, by adding 0x20; the digits and superscripts stay as they are.
    for (char16_t& c : small) c = c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
    // The underscore goes right after the device name, before blanks or an extension: CON.txt
    // becomes CON_.txt. At the very end, as CON.txt_, it would not help, because Windows looks at
    // the part before the first dot. Five spellings of each device make 150 cases.
    cases.push_back({name, device, device + u"_"});
    cases.push_back({name + "_small", small, small + u"_"});
    cases.push_back({name + "_with_an_extension", device + u".txt", device + u"_.txt"});
    cases.push_back({name + "_with_two_extensions", small + u".tar.gz", small + u"_.tar.gz"});
    cases.push_back({name + "_blanks_before_an_extension", device + u"  .txt", device + u"_  .txt"});
  }
  return cases;
}

class DeviceNameTest : public testing::TestWithParam<DeviceCase> {};

// Each id is alone in its file, so no number for a repeated name can hide a wrong result.
TEST_P(DeviceNameTest, IsMadeAFileName) {
  EXPECT_EQ(ReportNames(FileOf({{2, GetParam().id, u""}})), std::vector<std::u16string>{GetParam().safe});
}

INSTANTIATE_TEST_SUITE_P(ReportNames, DeviceNameTest, testing::ValuesIn(Devices()),
                         [](const testing::TestParamInfo<DeviceCase>& info) { return info.param.name; });

// A line that could not be read gets no name and no empty place in the list: the second name
// belongs to the third line. Whoever pairs names with lines must therefore count the Good lines
// and not use the index in the file.
TEST(ReportNames, OnlyGoodLinesHaveNames) {
  VariantsFile file = FileOf({{2, u"1", u""}, {3, u"2", u""}, {4, u"3", u""}});
  file.lines[1].kind = VariantsLine::Bad;
  EXPECT_EQ(ReportNames(file), (std::vector<std::u16string>{u"1", u"3"}));
}

}  // namespace
}  // namespace rgr
