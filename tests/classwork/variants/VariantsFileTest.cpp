// Reading a variants file as a teacher's spreadsheet or editor saves it: which lines are
// variants, which columns hold what, and what refuses the whole file.
#include "classwork/variants/VariantsFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "classwork/variants/PaddedNumber.h"

namespace rgr {
namespace {

// A line as one text: a variant's entries in the window's order, then its number, name,
// answer and message in brackets; a bad line's message.
std::u16string Summary(const VariantsLine& line) {
  // A bad line is compared by its problem alone. Its variant is not looked at, so these tests fix
  // nothing about what a line that failed leaves there.
  if (line.kind == VariantsLine::Bad) return line.problem;
  const Variant& v = line.variant;
  std::u16string text = PaddedNumber(v.line, 2) + u":";
  // The bar goes before an entry even when it is empty, so missing fields stay countable: the line
  // "1;2;3" under a header gives "|1|2|3|||||||", ten bars for ten entries.
  for (const std::u16string& entry : v.entries) text += u"|" + entry;
  // The brackets are written when empty too, since only their position tells a number from a name,
  // an answer or a message. The group and the checker are not part of the summary;
  // GroupAndCheckerAreKept looks at those.
  return text + u" [" + v.id + u"] [" + v.name + u"] [" + v.answer + u"] [" + v.message + u"]";
}

// Writes the units as bytes in the order asked for, with the byte order mark in front. Surrogates
// are not paired or checked, so a case can put a lone U+D800 in a file. A case that needs a file
// without the mark cuts the first two bytes off with substr(2).
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    // Cyrillic С is U+0421: high is 0x04 and low 0x21, so it is written as 04 21 in big endian and
    // 21 04 in little endian.
    const char high = char(unit >> 8), low = char(unit & 0xFF);
    // The braces matter: they make a string of these two characters, while parentheses would take
    // the first as a count and the second as the character to repeat.
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// The ten entry columns alone, in the window's order and with no line end. Cases put further
// columns before or after it and add the line break themselves, so a change here shifts what many
// of them mean.
const std::string kHeader = "C;D;Eps;Km;Xn;Dx;N;An;Ak;Da";
// The end shared by the wrong-count problems and several refusals. Messages are compared whole, so
// it has to match the reader's wording to the letter.
const std::u16string kSaveAs = u"сохраните таблицу как CSV с разделителем «;»";
// Expected when the file as a whole is taken for Windows-1251. The cases with this warning have
// neither a UTF-8 mark nor a line that reads as UTF-8 with letters beyond ASCII.
const std::u16string kWindows1251 =
    u"файл не в UTF-8: он прочитан в кодировке Windows-1251, в которой его сохраняют русские таблицы";
// Expected when the file counts as UTF-8 and only its first line fails. After a UTF-8 mark even a
// file of one line gets this warning and not the one for the whole file: compare
// "not_utf8_is_windows_1251" with the case after it.
const std::u16string kLineOneNotUtf8 = u"строка 1 не в UTF-8: она прочитана в кодировке Windows-1251";
// Each value is its column's place in the header, so an entry taken from the wrong column shows in
// the summary.
const std::string kLine = "1;2;3;4;5;6;7;8;9;10";  // never a column's name
// Made from a count and a character, because a plain "\0" literal added to a string ends at once
// and would add nothing.
const std::string kNul(1, '\0');
// What Summary() gives for the entries of kLine. The two have to be changed together.
const std::u16string kEntries = u"|1|2|3|4|5|6|7|8|9|10";

// One file and what must be read from it. The name becomes the end of the test's name, so it takes
// only letters, digits and underscores and may not be repeated. A case that leaves out the last
// members expects no header, no further columns and no warnings, and these are checked as well.
struct FileCase {
  const char* name;
  std::string bytes;
  std::vector<std::u16string> lines;  // summaries
  std::u16string columns = u"";       // the columns the file has besides the entries, as "header id name answer message"
  // Compared in order: in "nuls_in_windows_1251_lines_left_out" the encoding comes first and the
  // NULs after it.
  std::vector<std::u16string> warnings = {};
};

// Names the columns found in a fixed order, whatever their order in the file: "any_column_order"
// has the name first and the variant's number last, yet expects "header id name". A column for the
// group or the checker does not show here.
std::u16string Columns(const VariantsFile& file) {
  std::u16string columns;
  // The first element is spelled std::pair because it alone gives the list its type; the braced
  // ones after it have none of their own and are converted to that pair.
  for (const auto& [has, name] : {std::pair{file.hasHeader, u"header"}, {file.hasId, u"id"}, {file.hasName, u"name"},
                                  {file.hasAnswer, u"answer"}, {file.hasMessage, u"message"}})
    if (has) columns += (columns.empty() ? u"" : u" ") + std::u16string(name);
  return columns;
}

class ReadFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(ReadFileTest, GivesTheseLines) {
  const VariantsFile file = ReadVariantsFile(GetParam().bytes);
  // A refusal does not stop the test, so its text appears in the log next to the empty list of
  // lines it explains.
  EXPECT_EQ(file.refusal, u"");
  std::vector<std::u16string> lines;
  for (const VariantsLine& line : file.lines) lines.push_back(Summary(line));
  // The whole lists are compared, so a line too many, one missing or two swapped fails as surely
  // as a wrong field.
  EXPECT_EQ(lines, GetParam().lines);
  EXPECT_EQ(Columns(file), GetParam().columns);
  EXPECT_EQ(file.warnings, GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(
    VariantsFile, ReadFileTest,
    testing::Values(
        FileCase{"ten_fields_without_header", "0;1;0,001;20;0,5;0,5;4;1;2;0,5\n",
                 {u"01:|0|1|0,001|20|0,5|0,5|4|1|2|0,5 [] [] [] []"}},
        FileCase{"tabs_with_a_semicolon_inside", "1\t2\t3\t4\t5\t6\t7\t8\t9\t10;11\n",
                 {u"01:|1|2|3|4|5|6|7|8|9|10;11 [] [] [] []"}},
        FileCase{"tab_header", "C\tD\tEps\tKm\tXn\tDx\tN\tAn\tAk\tDa\tСообщение\n1\t2\t3\t4\t5\t6\t7\t8\t9\t10\ta; b",
                 {u"02:" + kEntries + u" [] [] [] [a; b]"}, u"header message"},
        FileCase{"comma_header_with_quoted_decimal_commas",
                 "Вариант,C,D,Eps,Km,Xn,Dx,N,An,Ak,Da,Ответ\r\n3,0,1,\"0,001\",20,\"0,5\",\"0,5\",4,1,2,\"0,5\",\"0,3249207039\"\r\n",
                 {u"02:|0|1|0,001|20|0,5|0,5|4|1|2|0,5 [3] [] [0,3249207039] []"}, u"header id answer"},
        FileCase{"commas_without_header", "0,1,\"0,001\",20,\"0,5\",\"0,5\",4,1,2,\"0,5\"\n0,1,0.001,20,0.5,0.5,4,1,2,0.5",
                 {u"01:|0|1|0,001|20|0,5|0,5|4|1|2|0,5 [] [] [] []", u"02:|0|1|0.001|20|0.5|0.5|4|1|2|0.5 [] [] [] []"}},
        FileCase{"semicolons_win_over_decimal_commas", "0;1;0,001;20;0,5;0,5;4;1;2;0,5",
                 {u"01:|0|1|0,001|20|0,5|0,5|4|1|2|0,5 [] [] [] []"}},
        FileCase{"latin_header", kHeader + "\n" + kLine + "\n", {u"02:" + kEntries + u" [] [] [] []"}, u"header"},
        FileCase{"cyrillic_header", "С;Д;Эпс;Км;Хн;Дх;Н;Ан;Ак;Да;Вариант;ФИО\n" + kLine + ";3;Иванова",
                 {u"02:" + kEntries + u" [3] [Иванова] [] []"}, u"header id name"},
        FileCase{"mixed_case_and_blanks_around_names",
                 " c ; d ;EPS;kM ;XN;dX;n;aN;AK;dA; вариант ;фИо\n" + kLine + ";3;Иванова",
                 {u"02:" + kEntries + u" [3] [Иванова] [] []"}, u"header id name"},
        FileCase{"cyrillic_letters_for_latin_ones",
                 "\u0421;D;E\u043F\u0441;\u041Am;X\u043D;Dx;N;\u0410n;\u0410\u043A;Da\n" +  // С, Eпс, Кm, Xн, Аn, Ак
                     kLine,
                 {u"02:" + kEntries + u" [] [] [] []"}, u"header"},
        FileCase{"other_names", "c;d;epsilon;km;xn;dx;n;an;ak;da;№;Студент;answer;message\n" + kLine + ";7;Петров;1;Ок",
                 {u"02:" + kEntries + u" [7] [Петров] [1] [Ок]"}, u"header id name answer message"},
        FileCase{"greek_epsilon", "C;D;ε;Km;Xn;Dx;N;An;Ak;Da\n" + kLine, {u"02:" + kEntries + u" [] [] [] []"}, u"header"},
        FileCase{"any_column_order", "ФИО;Da;Ak;An;N;Dx;Xn;Km;Eps;D;C;Вариант\nИванова А.;10;9;8;7;6;5;4;3;2;1;3",
                 {u"02:" + kEntries + u" [3] [Иванова А.] [] []"}, u"header id name"},
        FileCase{"header_after_comments_and_blank_lines",
                 "# группа 101\n\n   \n\t# после пробелов\n" + kHeader + "\n# вариант 1\n" + kLine,
                 {u"07:" + kEntries + u" [] [] [] []"}, u"header"},
        FileCase{"unknown_columns_in_one_warning", "Оценка;" + kHeader + ";Балл\n101;" + kLine + ";5",
                 {u"02:" + kEntries + u" [] [] [] []"}, u"header",
                 {u"неизвестные столбцы пропущены: «Оценка», «Балл»"}},
        FileCase{"answer_and_message_trimmed", kHeader + ";Ответ;Сообщение\n" + kLine + "; 0,5 ;\"\t Хорошо \t\"",
                 {u"02:" + kEntries + u" [] [] [0,5] [Хорошо]"}, u"header answer message"},
        FileCase{"entries_as_they_stand_id_trimmed", kHeader + ";Вариант\n 1 ;2;3;4;5;6;7;8;9; 10 ;  7  ",
                 {u"02:| 1 |2|3|4|5|6|7|8|9| 10  [7] [] [] []"}, u"header id"},
        FileCase{"utf8_byte_order_mark", "\xEF\xBB\xBF" + kHeader + "\n" + kLine, {u"02:" + kEntries + u" [] [] [] []"},
                 u"header"},
        FileCase{"byte_order_mark_before_a_variant", "\xEF\xBB\xBF" + kLine, {u"01:" + kEntries + u" [] [] [] []"}},
        FileCase{"crlf", kHeader + "\r\n" + kLine + "\r\n\r\n" + kLine + "\r\n",
                 {u"02:" + kEntries + u" [] [] [] []", u"04:" + kEntries + u" [] [] [] []"}, u"header"},
        FileCase{"utf16_little_endian", Utf16(u"С;Д;Эпс;Км;Хн;Дх;Н;Ан;Ак;Да;ФИО\r\n1;2;3;4;5;6;7;8;9;10;Ёлкин", false),
                 {u"02:" + kEntries + u" [] [Ёлкин] [] []"}, u"header name"},
        FileCase{"utf16_big_endian", Utf16(u"С;Д;Эпс;Км;Хн;Дх;Н;Ан;Ак;Да;ФИО\n1;2;3;4;5;6;7;8;9;10;Ёлкин", true),
                 {u"02:" + kEntries + u" [] [Ёлкин] [] []"}, u"header name"},
        FileCase{"utf16_lone_surrogate_and_odd_byte",
                 Utf16(u"1;2;3;4;5;6;7;8;9;1\xD800", false) + "x",
                 {u"01:|1|2|3|4|5|6|7|8|9|1\uFFFD\uFFFD [] [] [] []"}},
        FileCase{"utf16_pair_kept", Utf16(u"1;2;3;4;5;6;7;8;9;😀", true),
                 {u"01:|1|2|3|4|5|6|7|8|9|😀 [] [] [] []"}},
        FileCase{"windows_1251_crlf", "\xD4\xC8\xCE;" + kHeader + ";\xCE\xF2\xE2\xE5\xF2\r\n\xB8\xEB\xEA\xE8\xED \xB9 1;" + kLine + ";0,5\r\n",
                 {u"02:" + kEntries + u" [] [ёлкин № 1] [0,5] []"}, u"header name answer", {kWindows1251}},
        FileCase{"not_utf8_is_windows_1251", "1\xFF;2;3;4;5;6;7;8;9;\xE2\x82\x98",
                 {u"01:|1я|2|3|4|5|6|7|8|9|в‚\uFFFD [] [] [] []"}, u"", {kWindows1251}},
        FileCase{"invalid_utf8_after_its_mark_is_windows_1251", "\xEF\xBB\xBF" "1\xFF;2;3;4;5;6;7;8;9;\xE2\x82",
                 {u"01:|1я|2|3|4|5|6|7|8|9|в‚ [] [] [] []"}, u"", {kLineOneNotUtf8}},
        FileCase{"overlong_and_surrogate_utf8_are_not_utf8", "\xEF\xBB\xBF\xC0\xAF;\xED\xA0\x80;3;4;5;6;7;8;9;10",
                 {u"01:|АЇ|н\u00A0Ђ|3|4|5|6|7|8|9|10 [] [] [] []"}, u"", {kLineOneNotUtf8}},
        FileCase{"utf8_past_u10ffff_is_not_utf8", "\xEF\xBB\xBF\xF4\x90\x80\x80;2;3;4;5;6;7;8;9;10",
                 {u"01:|фђЂЂ|2|3|4|5|6|7|8|9|10 [] [] [] []"}, u"", {kLineOneNotUtf8}},
        FileCase{"utf8_cut_off_at_the_line_end", "\xD0\xB0;2;3;4;5;6;7;8;9;10\n1;2;3;4;5;6;7;8;9;\xD0\n",
                 {u"01:|а|2|3|4|5|6|7|8|9|10 [] [] [] []", u"02:|1|2|3|4|5|6|7|8|9|Р [] [] [] []"}, u"",
                 {u"строка 2 не в UTF-8: она прочитана в кодировке Windows-1251"}},
        FileCase{"blank_only_lines_skipped", " \t \n" + kLine + "\n\t\t\n", {u"02:" + kEntries + u" [] [] [] []"}},
        FileCase{"empty_spreadsheet_rows_skipped", ";;;;;;;;;\n" + kHeader + "\n; ;\t;\n" + kLine + "\n;;;;;;;;;;;;\n",
                 {u"04:" + kEntries + u" [] [] [] []"}, u"header"},
        FileCase{"quoted_fields", kHeader + ";ФИО;Сообщение\n\"1\";2;3;4;5;6;7;8;9;\"1;0\";\"Иванова; А.\";\"Он сказал \"\"да\"\"\"",
                 {u"02:|1|2|3|4|5|6|7|8|9|1;0 [] [Иванова; А.] [] [Он сказал \"да\"]"}, u"header name message"},
        FileCase{"quote_inside_a_field_is_a_character", "1;2\"x\";3;4;5;6;7;8;9;10",
                 {u"01:|1|2\"x\"|3|4|5|6|7|8|9|10 [] [] [] []"}},
        FileCase{"unclosed_quote_runs_to_the_end_of_the_line", kLine + ";\"x;y\n" + kLine,
                 {u"строка 1: нужно 10 полей через «;», а их 11; " + kSaveAs, u"02:" + kEntries + u" [] [] [] []"}},
        FileCase{"trailing_empty_fields", kHeader + ";;;\n" + kLine + ";;;;;;\n" + kLine + "; ;",
                 {u"02:" + kEntries + u" [] [] [] []", u"03:" + kEntries + u" [] [] [] []"}, u"header"},
        FileCase{"fields_past_the_header_left_out_in_one_warning",
                 kHeader + ";Ответ;;\n" + kLine + ";1;;;x;\n" + kLine + ";2\n" + kLine + ";3;;комментарий",
                 {u"02:" + kEntries + u" [] [] [1] []", u"03:" + kEntries + u" [] [] [2] []",
                  u"04:" + kEntries + u" [] [] [3] []"},
                 u"header answer", {u"в строках 2, 4 больше полей, чем столбцов в заголовке: лишние пропущены"}},
        FileCase{"missing_fields_read_empty", kHeader + ";Вариант;ФИО;Ответ\n" + kLine + "\n" + kLine + ";1\n1;2;3",
                 {u"02:" + kEntries + u" [] [] [] []", u"03:" + kEntries + u" [1] [] [] []",
                  u"04:|1|2|3||||||| [] [] [] []"},
                 u"header id name answer"},
        FileCase{"unknown_last_column_may_be_left_out", kHeader + ";Оценка\n" + kLine,
                 {u"02:" + kEntries + u" [] [] [] []"}, u"header", {u"неизвестные столбцы пропущены: «Оценка»"}},
        FileCase{"wrong_count_without_header", "1;2;3\n" + kLine + ";\n",
                 {u"строка 1: нужно 10 полей через «;», а их 3; " + kSaveAs,
                  u"строка 2: нужно 10 полей через «;», а их 11; " + kSaveAs}},
        FileCase{"a_line_that_splits_nowhere_names_the_separator_tried", "0,1,0.001,20\n0 1 0.001 20\n",
                 {u"строка 1: нужно 10 полей через «,», а их 4; " + kSaveAs,
                  u"строка 2: нужно 10 полей через «,», а их 1; " + kSaveAs}},
        FileCase{"only_the_first_line_is_a_header", kLine + "\n" + kHeader,
                 {u"01:" + kEntries + u" [] [] [] []", u"02:|C|D|Eps|Km|Xn|Dx|N|An|Ak|Da [] [] [] []"}},
        FileCase{"lone_carriage_return_ends_a_line", "1\r2;2;3;4;5;6;7;8;9;10\r",
                 {u"строка 1: нужно 10 полей через «;», а их 1; " + kSaveAs, u"02:|2|2|3|4|5|6|7|8|9|10 [] [] [] []"}},
        FileCase{"carriage_returns_alone_as_an_old_mac_writes", kHeader + ";ФИО\r" + kLine + ";\"Иванова\rАнна\"\r\r" + kLine + ";Петров\r",
                 {u"02:" + kEntries + u" [] [Иванова\nАнна] [] []", u"05:" + kEntries + u" [] [Петров] [] []"}, u"header name"},
        FileCase{"lines_after_a_record_of_two_keep_their_numbers", "\"1\n\";2;3;4;5;6;7;8;9;10\n1;2;3\n" + kLine,
                 {u"01:|1\n|2|3|4|5|6|7|8|9|10 [] [] [] []", u"строка 3: нужно 10 полей через «;», а их 3; " + kSaveAs,
                  u"04:" + kEntries + u" [] [] [] []"}},
        FileCase{"blank_and_hash_lines_inside_a_quoted_field_are_its_text",
                 kHeader + ";ФИО\n" + kLine + ";\"Иванова\n\n# Анна\"\n" + kLine + ";Петров",
                 {u"02:" + kEntries + u" [] [Иванова\n\n# Анна] [] []", u"05:" + kEntries + u" [] [Петров] [] []"},
                 u"header name"},
        FileCase{"a_quote_in_a_comment_opens_no_field", "# заметка;\"до конца\n" + kHeader + "\n" + kLine,
                 {u"03:" + kEntries + u" [] [] [] []"}, u"header"},
        FileCase{"separator_guessed_from_records_not_lines", "\"0,5\n;;;;;;;;;\",1,2,3,4,5,6,7,8,9\n",
                 {u"01:|0,5\n;;;;;;;;;|1|2|3|4|5|6|7|8|9 [] [] [] []"}},
        FileCase{"nul_after_utf8_mark_left_out", "\xEF\xBB\xBF" + kHeader + "\n1;2" + kNul + ";3;4;5;6;7;8;9;10\n",
                 {u"02:" + kEntries + u" [] [] [] []"}, u"header", {u"в строке 2 нулевой байт — он пропущен"}},
        FileCase{"nuls_in_windows_1251_lines_left_out",
                 "\xD4\xC8\xCE;" + kHeader + "\r\n\xC8" + kNul + "\xE2\xE0\xED\xEE\xE2;" + kLine + kNul + "\r\n\xCF\xE5" + kNul +
                     "\xF2\xF0\xEE\xE2;" + kLine + "\r\n",
                 {u"02:" + kEntries + u" [] [Иванов] [] []", u"03:" + kEntries + u" [] [Петров] [] []"}, u"header name",
                 {kWindows1251, u"в строках 2, 3 нулевые байты — они пропущены"}},
        FileCase{"nul_between_cr_and_lf_keeps_the_line_numbers", kHeader + "\r" + kNul + "\n" + kLine + "\r\n" + kLine,
                 {u"02:" + kEntries + u" [] [] [] []", u"03:" + kEntries + u" [] [] [] []"}, u"header",
                 {u"в строке 1 нулевой байт — он пропущен"}},
        FileCase{"nul_padding_after_the_text_left_out", kLine + "\n" + std::string(64, '\0'),
                 {u"01:" + kEntries + u" [] [] [] []"}, u"", {u"в строке 2 нулевые байты — они пропущены"}},
        FileCase{"empty_file", "", {}},
        FileCase{"header_alone", kHeader + "\n", {}, u"header"}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// A file that must be turned down as a whole, with the exact reason. The name follows the same
// rule as in FileCase, as it too ends up in the test's name.
struct RefusedCase {
  const char* name;
  // Signatures with NULs in them are built with a length, such as 10 for the Excel workbook's
  // eight bytes and two NULs; without it the string would end at the first NUL.
  std::string bytes;
  std::u16string refusal;
};

class RefusedFileTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFileTest, SaysWhyAndReadsNoLine) {
  const VariantsFile file = ReadVariantsFile(GetParam().bytes);
  EXPECT_EQ(file.refusal, GetParam().refusal);
  // No line may be given even where one could be read: "missing_columns" has a well-formed kLine
  // under its header. A caller can therefore take a refusal to mean that there is nothing else in
  // the result.
  EXPECT_TRUE(file.lines.empty());
}

// Expected when the NULs look like the halves of UTF-16 units: "C;D" has one in every second byte.
// Cyrillic text has far fewer, since its high byte is 04; in "utf16_cyrillic_without_mark" only
// the semicolon, the blanks and the line end give any, seven in all. Stray NULs in 8-bit text, or
// 64 of them after its end, must still be left out with a warning, as the cases of ReadFileTest
// expect.
const std::u16string kSaveAsUtf8 =
    u"в файле есть нулевые байты — похоже, он в UTF-16 без метки порядка байтов; сохраните его в UTF-8";

INSTANTIATE_TEST_SUITE_P(
    VariantsFile, RefusedFileTest,
    testing::Values(
        RefusedCase{"missing_columns", "# вариант\nC;D;Km;Xn;Dx;N;An;Ak\n" + kLine,
                    u"заголовок в строке 2: нет столбцов: «Eps», «Da»; в заголовке столбцы «C», «D», «Km», «Xn», «Dx», "
                    u"«N», «An», «Ak»"},
        RefusedCase{"column_named_twice", kHeader + ";С;Эпс\n" + kLine,  // Cyrillic С and Эпс
                    u"заголовок в строке 1: дважды названы столбцы: «C», «Eps»; в заголовке столбцы «C», «D», «Eps», "
                    u"«Km», «Xn», «Dx», «N», «An», «Ak», «Da», «С», «Эпс»"},
        RefusedCase{"missing_and_twice", "C;D;Eps;Km;Xn;Dx;N;An;Ak;ФИО;Студент\n",
                    u"заголовок в строке 1: нет столбцов: «Da»; дважды названы столбцы: «ФИО»; в заголовке столбцы «C», "
                    u"«D», «Eps», «Km», «Xn», «Dx», «N», «An», «Ak», «ФИО», «Студент»"},
        RefusedCase{"utf16_little_endian_without_mark", Utf16(u"C;D", false).substr(2), kSaveAsUtf8},
        RefusedCase{"utf16_big_endian_without_mark", Utf16(kEntries, true).substr(2), kSaveAsUtf8},
        RefusedCase{"utf16_cyrillic_without_mark", Utf16(u"ФИО;Фамилия Имя Отчество\r\nИванова Анна Сергеевна", false).substr(2),
                    kSaveAsUtf8},
        RefusedCase{"excel_97_workbook", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10),
                    u"это книга Excel 97–2003 (.xls), а она не читается; сохраните таблицу как .xlsx или " + kSaveAs},
        RefusedCase{"pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n", u"это документ PDF, а не таблица; " + kSaveAs},
        RefusedCase{"zip_archive", std::string("PK\x03\x04\x14\0\0\0", 8),
                    u"это архив ZIP, но не таблица .xlsx или .ods; " + kSaveAs}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr

namespace rgr {
namespace {

// The title page's columns, and the check that names what a header has when it has no
// answers.
TEST(VariantsFile, GroupAndCheckerAreKept) {
  // The name, the group and the checker stand around the ten entries under headings spelled
  // differently from those in the cases above, so this also checks that the spellings are known.
  const VariantsFile file =
      ReadVariantsFile("Ф.И.О.;Группа;" + kHeader + ";Проверил(а)\nИванова;ИВТ-1;" + kLine + "; Петров П. П. \n");
  // This has to stop the test: the checks below index the first line, which is undefined when the
  // list is empty.
  ASSERT_EQ(file.lines.size(), 1u);
  EXPECT_EQ(file.lines[0].variant.name, u"Иванова");
  EXPECT_EQ(file.lines[0].variant.group, u"ИВТ-1");
  // The field has a blank at both ends in the file. Those are trimmed, and the ones between the
  // words stay.
  EXPECT_EQ(file.lines[0].variant.checker, u"Петров П. П.");
  // Unknown columns are told in a warning, so an empty list shows that the three extra headings
  // were recognised.
  EXPECT_TRUE(file.warnings.empty());
}

TEST(VariantsFile, NothingToCheckNamesTheColumnsFound) {
  // The header alone decides here, as the file has no variants. Its columns are listed as the file
  // spells and orders them, which lets a teacher see which heading was meant for the answers.
  EXPECT_EQ(NothingToCheck(ReadVariantsFile("ФИО студента;" + kHeader + ";Итог\n")),
            u"в файле нет столбца «Ответ»: проверять нечего; в заголовке столбцы «ФИО студента», «C», «D», «Eps», "
            u"«Km», «Xn», «Dx», «N», «An», «Ak», «Da», «Итог»");
  // Without a header there are no names to list, so the text is shorter and says that the header
  // itself is missing.
  EXPECT_EQ(NothingToCheck(ReadVariantsFile(kLine)), u"в файле нет заголовка со столбцом «Ответ»: проверять нечего");
  // An empty text means no objection. A message column is enough without an answer column, and
  // having no variants below the header is not objected to either.
  EXPECT_EQ(NothingToCheck(ReadVariantsFile(kHeader + ";Сообщение\n")), u"");
  EXPECT_EQ(NothingToCheck(ReadVariantsFile(kHeader + ";Ответ\n")), u"");
}

}  // namespace
}  // namespace rgr

namespace rgr {
namespace {

// Files as a script writes them with Python's csv module and codecs, which quote a cell
// as spreadsheets do: a line break typed in a cell inside quotes, CRLF after each row.
constexpr const char* kPythonPrelude = R"py(
import csv, io, sys
HEADER = ["ФИО", "C", "D", "Eps", "Km", "Xn", "Dx", "N", "An", "Ak", "Da", "Ответ"]
def row(name, answer="1"):
    return [name, "0", "1", "0,001", "20", "0,5", "0,5", "4", "1", "2", "0,5", answer]
def table(rows, **dialect):
    text = io.StringIO(newline="")
    csv.writer(text, delimiter=";", **dialect).writerows(rows)
    return text.getvalue()
out = sys.stdout.buffer.write
)py";

// Both the check for the interpreter and the command that runs it use this path, so a test is
// skipped for the very program it would have started.
constexpr const char* kPython = "/usr/bin/python3";

// What `script` writes to standard output, the prelude run first.
std::string PythonOutput(const std::string& script) {
  // mkstemps() replaces the six X in place, so the path has to be a writable string and these have
  // to stand right before the suffix.
  std::string path = testing::TempDir() + "variants-file-XXXXXX.py";
  // 3 is the length of ".py", the part after the X that is kept. The file is created under a name
  // not yet taken, so tests run at the same time do not overwrite each other's scripts.
  const int descriptor = mkstemps(path.data(), 3);
  // EXPECT and not ASSERT, because a fatal check returns without a value and this function has to
  // return a string.
  EXPECT_NE(descriptor, -1) << path;
  // Only the name is needed from here on; the stream below opens the file again by it.
  close(descriptor);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // Python starts to read the script.
  std::ofstream(path) << kPythonPrelude << script << "\n";
  std::string bytes;
  // popen() goes through a shell, and the quotes keep a blank in the temporary folder's path from
  // splitting it into two arguments.
  FILE* output = popen((std::string(kPython) + " '" + path + "'").c_str(), "r");
  // With no process the output is empty, and the case then fails on the lines it expects.
  if (output == nullptr) return bytes;
  char buffer[4096];
  // Appended by the count read, not as a C string, so NULs and bytes that are not UTF-8 arrive
  // unchanged. A read of zero bytes ends the loop.
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, output)) > 0;) bytes.append(buffer, read);
  // pclose() waits for Python and gives its status. An exception in the script makes that nonzero,
  // and the script is printed, so a mistake there is not taken for one in the reader.
  EXPECT_EQ(pclose(output), 0) << script;
  std::remove(path.c_str());
  return bytes;
}

struct ScriptedCase {
  const char* name;
  // A raw literal, so the \n within a Python string reaches Python as an escape and only there
  // becomes a line break in the cell.
  const char* script;  // writes the file with `out`
  std::vector<std::u16string> lines;  // summaries
  std::vector<std::u16string> warnings = {};
};

// The ten values that row() in the prelude writes, in the same order; a change to one needs the
// other.
const std::u16string kClassEntries = u"|0|1|0,001|20|0,5|0,5|4|1|2|0,5";

// A variant of the class above as Summary() gives it.
std::u16string Student(int line, std::u16string_view name, std::u16string_view answer = u"1") {
  // The number and the message stay empty because HEADER has no such columns, and the answer
  // defaults to "1" as in row(). Student(2, u"Петров") gives "02:|0|1|0,001|20|0,5|0,5|4|1|2|0,5
  // [] [Петров] [1] []".
  return PaddedNumber(line, 2) + u":" + kClassEntries + u" [] [" + std::u16string(name) + u"] [" + std::u16string(answer) +
         u"] []";
}

class ScriptedFileTest : public testing::TestWithParam<ScriptedCase> {};

TEST_P(ScriptedFileTest, GivesTheseLines) {
  // Leaves the test at once, before anything is run, so a machine without Python reports a skip
  // and not a failure.
  if (access(kPython, X_OK) != 0) GTEST_SKIP() << kPython << " is not installed";
  const VariantsFile file = ReadVariantsFile(PythonOutput(GetParam().script));
  EXPECT_EQ(file.refusal, u"");
  std::vector<std::u16string> lines;
  for (const VariantsLine& line : file.lines) lines.push_back(Summary(line));
  EXPECT_EQ(lines, GetParam().lines);
  EXPECT_EQ(file.warnings, GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(
    VariantsFile, ScriptedFileTest,
    testing::Values(
        ScriptedCase{"plain", R"(out(table([HEADER, row("Иванова Анна"), row("Петров")]).encode("utf-8-sig")))",
                     {Student(2, u"Иванова Анна"), Student(3, u"Петров")}},
        ScriptedCase{"name_with_a_line_break",
                     R"(out(table([HEADER, row("Иванова\nАнна"), row("Петров")]).encode("utf-8-sig")))",
                     {Student(2, u"Иванова\nАнна"), Student(4, u"Петров")}},
        ScriptedCase{"name_with_crlf_inside",
                     R"(out(table([HEADER, row("Иванова\r\nАнна"), row("Петров")]).encode("utf-8-sig")))",
                     {Student(2, u"Иванова\nАнна"), Student(4, u"Петров")}},
        ScriptedCase{"line_breaks_in_lf_records",
                     R"(out(table([HEADER, row("Иванова\n\nАнна", "0,5\n"), row("Петров")], lineterminator="\n").encode()))",
                     {Student(2, u"Иванова\n\nАнна", u"0,5"), Student(6, u"Петров")}},
        ScriptedCase{"carriage_returns_alone", R"(out(table([HEADER, row("Иванова"), [], row("Петров")], lineterminator="\r").encode()))",
                     {Student(2, u"Иванова"), Student(4, u"Петров")}},
        ScriptedCase{"doubled_quotes",
                     R"(out(table([HEADER, row('Иванова "Анна"'), row('Петров; "младший"\n"Пётр"')]).encode()))",
                     {Student(2, u"Иванова \"Анна\""), Student(3, u"Петров; \"младший\"\n\"Пётр\"")}},
        ScriptedCase{"windows_1251_rows_appended",
                     R"(out(table([HEADER, row("Иванова"), row("Ёлкин")]).encode() +
                            table([row("Петров"), row("Smith"), row("Сидорова"), row("Щукин")]).encode("cp1251")))",
                     {Student(2, u"Иванова"), Student(3, u"Ёлкин"), Student(4, u"Петров"), Student(5, u"Smith"),
                      Student(6, u"Сидорова"), Student(7, u"Щукин")},
                     {u"строки 4, 6, 7 не в UTF-8: они прочитаны в кодировке Windows-1251"}},
        ScriptedCase{"windows_1251_row_after_a_mark",
                     R"(out(table([HEADER, row("Иванова"), row("Ёлкин")]).encode("utf-8-sig") + table([row("Петров")]).encode("cp1251")))",
                     {Student(2, u"Иванова"), Student(3, u"Ёлкин"), Student(4, u"Петров")},
                     {u"строка 4 не в UTF-8: она прочитана в кодировке Windows-1251"}},
        ScriptedCase{"windows_1251_name_of_two_lines_appended",
                     R"(out(table([HEADER, row("Иванова")]).encode() + table([row("Петрова\nАнна"), row("Сидоров")]).encode("cp1251")))",
                     {Student(2, u"Иванова"), Student(3, u"Петрова\nАнна"), Student(5, u"Сидоров")},
                     {u"строки 3–5 не в UTF-8: они прочитаны в кодировке Windows-1251"}},
        ScriptedCase{"many_windows_1251_rows_listed_in_short",
                     R"(names = ["Иванова"] + ["Петров"] * 3 + ["Ёлкин", "Щукин"] * 5
out(table([HEADER]).encode() +
    b"".join(table([row(n)]).encode("cp1251" if n in ("Петров", "Щукин") else "utf-8") for n in names)))",
                     {Student(2, u"Иванова"), Student(3, u"Петров"), Student(4, u"Петров"), Student(5, u"Петров"),
                      Student(6, u"Ёлкин"), Student(7, u"Щукин"), Student(8, u"Ёлкин"), Student(9, u"Щукин"),
                      Student(10, u"Ёлкин"), Student(11, u"Щукин"), Student(12, u"Ёлкин"), Student(13, u"Щукин"),
                      Student(14, u"Ёлкин"), Student(15, u"Щукин")},
                     {u"строки 3–5, 7, 9, 11, 13, … не в UTF-8: они прочитаны в кодировке Windows-1251"}},
        ScriptedCase{"windows_1251_throughout", R"(out(table([HEADER, row("Петрова\nАнна"), row("Сидоров")]).encode("cp1251")))",
                     {Student(2, u"Петрова\nАнна"), Student(4, u"Сидоров")}, {kWindows1251}}),
    [](const testing::TestParamInfo<ScriptedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
