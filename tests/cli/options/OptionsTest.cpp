// Reading the command line as GNU tools read it: every accepted spelling gives the same
// options, and every malformed one is told with the argument as it was typed.
#include "cli/options/Options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rgr {
namespace {

using Arguments = std::vector<std::string>;

// Builds the options a "--batch" command line should give. The defaults are what a bare "--batch"
// must yield: standard input as "-", JSON lines, no report folder, "pdf" and no time limit. A row
// of the table therefore names only what its arguments change, and changing a default here changes
// what every row built on it expects, those of Check included.
Options Batch(std::string input = "-", bool csv = false, std::string reportDir = {}, std::string reportFormat = "pdf",
              double maxSeconds = 0) {
  // Fields not set below, such as the summary, sheet, title and separator, keep the values of a
  // default Options. The rows that need them set them on the returned copy.
  Options o;
  o.action = Options::Action::Batch;
  o.input = std::move(input);
  // False stands for jsonl whether it was asked for or not: "--format=csv" followed by
  // "--format=jsonl" must compare equal to a plain Batch().
  o.csv = csv;
  o.reportDir = std::move(reportDir);
  // Expected to be "pdf" even when there is no report folder, since the comparison takes in the
  // whole of Options and a bare "--batch" is held to this value too.
  o.reportFormat = reportFormat;
  // Zero means that no limit was given. It cannot be confused with a typed value, because
  // "--max-seconds=0" is refused.
  o.maxSeconds = maxSeconds;
  return o;
}

// Builds the options of a "--check" command line on top of Batch, so both actions share the same
// defaults for the format, the report folder and the time limit. The input has no default here: a
// check of standard input is written out as Check("-").
Options Check(std::string input, double tolerance = 0, std::string summary = {}, char separator = 0) {
  Options o = Batch(std::move(input));
  // Replaces the action that Batch has just set, so it has to come after that call.
  o.action = Options::Action::Check;
  // Unlike the time limit, a tolerance of zero may be typed: "--tolerance=0" is accepted and gives
  // the same options as leaving it out.
  o.tolerance = tolerance;
  o.summary = std::move(summary);
  // A zero character means that no separator was named; otherwise it is the comma or the point
  // itself.
  o.separator = separator;
  return o;
}

// Builds the options of a "--make-variants" command line. It starts from a default Options, not
// from Batch, so the input and report fields are expected to stay untouched by the parser.
Options MakeVariants(int count, std::optional<std::uint64_t> seed = {}, char separator = 0) {
  Options o;
  o.action = Options::Action::MakeVariants;
  o.variants = count;
  // An empty optional and a seed of 0 are different results: "--make-variants 30" leaves the seed
  // unset, while "--seed 0" must give a seed that is present and equal to 0.
  o.seed = seed;
  o.separator = separator;
  return o;
}

// Changes the action alone, so a row using it also expects that the parser left every other
// compared field at its default.
Options Just(Options::Action action) {
  Options o;
  o.action = action;
  return o;
}

Options Teacher(std::string classFile = {}) {
  Options o = Just(Options::Action::Teacher);
  // Assigned even when no file is named: a plain "--teacher" is expected to have an empty input,
  // not the "-" that means standard input for a batch.
  o.input = std::move(classFile);
  return o;
}

// One command line that must be read without an error, with the options it must give. The name
// ends the name of the generated test, so it has to be unique within the table and hold only ASCII
// letters, digits and underscores, as googletest demands.
struct Accepted {
  const char* name;
  Arguments arguments;
  Options options;
};

// Holds no state; it only ties the row type to the tests, and each row runs as a test of its own.
class AcceptedTest : public testing::TestWithParam<Accepted> {};

// Compares the whole of Options, not just the fields a row is about, so an argument that also
// disturbs an unrelated field fails here.
TEST_P(AcceptedTest, GivesTheseOptions) {
  // The arguments start with the first one after the program's name: "--help" alone is a vector of
  // one.
  const ParsedOptions parsed = ParseOptions(GetParam().arguments);
  // This check does not stop the test, so a row wrongly refused shows the parser's message along
  // with the options that differ.
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options, GetParam().options);
}

// The abbreviated rows depend on the full set of option names. "--te" is enough for "--teacher",
// whereas "--t" would also fit "--tolerance" and is refused in the table below. A new option that
// shares a beginning with one of these can make a row ambiguous. The file name that is not UTF-8
// must come through byte for byte, and a value may start with a dash: after "--report-dir", "-r"
// is the folder and not an option.
INSTANTIATE_TEST_SUITE_P(
    Options, AcceptedTest,
    testing::Values(
        Accepted{"nothing_but_the_end_of_options", {"--"}, Options{}},
        Accepted{"help", {"--help"}, Just(Options::Action::Help)},
        Accepted{"help_by_letter", {"-h"}, Just(Options::Action::Help)},
        Accepted{"help_abbreviated", {"--he"}, Just(Options::Action::Help)},
        Accepted{"version", {"--version"}, Just(Options::Action::Version)},
        Accepted{"version_by_letter", {"-v"}, Just(Options::Action::Version)},
        Accepted{"teacher", {"--teacher"}, Teacher()},
        Accepted{"teacher_abbreviated", {"--te"}, Teacher()},
        Accepted{"teacher_with_a_class_file", {"--teacher", "class.xlsx"}, Teacher("class.xlsx")},
        Accepted{"teacher_with_the_file_first", {"Группа 101.csv", "--teacher"}, Teacher("Группа 101.csv")},
        Accepted{"batch_from_standard_input", {"--batch"}, Batch()},
        Accepted{"dash_is_standard_input", {"--batch", "-"}, Batch()},
        Accepted{"file_as_operand", {"--batch", "v.csv"}, Batch("v.csv")},
        Accepted{"file_after_equals", {"--batch=v.csv"}, Batch("v.csv")},
        Accepted{"operand_before_the_option", {"v.csv", "--batch"}, Batch("v.csv")},
        Accepted{"file_named_like_an_option_after_the_end", {"--batch", "--", "--format"}, Batch("--format")},
        Accepted{"file_named_not_in_UTF8", {"--batch", "\xff\xfe.csv"}, Batch("\xff\xfe.csv")},
        Accepted{"value_after_equals", {"--batch", "--format=csv"}, Batch("-", true)},
        Accepted{"value_as_next_argument", {"--batch", "--format", "csv"}, Batch("-", true)},
        Accepted{"value_starting_with_a_dash", {"--batch", "--report-dir", "-r"}, Batch("-", false, "-r")},
        Accepted{"value_with_equals", {"--batch", "--report-dir=a=b"}, Batch("-", false, "a=b")},
        Accepted{"the_last_value_counts", {"--batch", "--format=csv", "--format=jsonl"}, Batch()},
        Accepted{"seconds_with_a_point", {"--batch", "--max-seconds", "0.25"}, Batch("-", false, {}, "pdf", 0.25)},
        Accepted{"seconds_with_a_comma", {"--batch", "--max-seconds=2,5"}, Batch("-", false, {}, "pdf", 2.5)},
        Accepted{"abbreviations", {"--b", "in", "--form", "csv", "--report-d", "r", "--report-f=odt"},
                 Batch("in", true, "r", "odt")},
        Accepted{"reports_for_a_word_processor", {"--batch", "--report-dir=r", "--report-format=docx"},
                 Batch("-", false, "r", "docx")},
        Accepted{"title_page_for_the_class",
                 {"--batch", "--organisation=МГУ", "--department", "Кафедра ВМ", "--discipline=Информатика",
                  "--group=ПМ-21", "--checker=Петров П. П.", "--city=Москва"},
                 [] {
                   // Batch has no parameter for the title, so a lambda called on the spot fills it
                   // in and gives the row a finished Options.
                   Options o = Batch();
                   // The keys are the option names without their dashes. The command line gives
                   // the city last while it stands before the group here, so the order of typing
                   // is not what the row expects to get back.
                   o.title = {{"organisation", "МГУ"}, {"department", "Кафедра ВМ"}, {"discipline", "Информатика"},
                              {"city", "Москва"}, {"group", "ПМ-21"}, {"checker", "Петров П. П."}};
                   return o;
                 }()},
        Accepted{"batch_with_a_summary_and_a_separator",
                 {"--batch", "v.csv", "--summary=s.csv", "--decimal-separator", ","},
                 [] {
                   Options o = Batch("v.csv");
                   o.summary = "s.csv";
                   // The option's text "," is expected as a single character, the form in which
                   // the parsed options keep it.
                   o.separator = ',';
                   return o;
                 }()},
        Accepted{"check_of_standard_input", {"--check"}, Check("-")},
        Accepted{"check_of_a_file_as_operand", {"answers.csv", "--check"}, Check("answers.csv")},
        Accepted{"check_with_a_tolerance_and_a_summary", {"--check=a", "--tol", "1e-6", "--summ", "s", "--dec=."},
                 Check("a", 1e-6, "s", '.')},
        Accepted{"tolerance_with_a_comma", {"--check=a", "--tolerance=0,001"}, Check("a", 0.001)},
        Accepted{"tolerance_of_none", {"--check=a", "--tolerance=0"}, Check("a")},
        Accepted{"sheet_of_a_check", {"--check=class.xlsx", "--sheet", "Группа 101"}, [] {
                   // The sheet is a field apart from the file name, and its value may hold a space
                   // when it comes as one argument.
                   Options o = Check("class.xlsx");
                   o.sheet = "Группа 101";
                   return o;
                 }()},
        Accepted{"sheet_of_a_batch", {"--batch=class.ods", "--sh=Лист2"}, [] {
                   // Here "--sh" stands for "--sheet"; the shorter "--s" would also begin
                   // "--summary" and "--seed".
                   Options o = Batch("class.ods");
                   o.sheet = "Лист2";
                   return o;
                 }()},
        Accepted{"variants_without_a_seed", {"--make-variants", "30"}, MakeVariants(30)},
        Accepted{"variants_with_the_largest_seed", {"--make-variants=5", "--seed=18446744073709551615", "--decimal-separator=,"},
                 MakeVariants(5, 18446744073709551615u, ',')},
        Accepted{"variants_with_seed_zero", {"--seed", "0", "--make-variants", "1"}, MakeVariants(1, 0)},
        Accepted{"variants_as_a_moodle_quiz", {"--make-variants=30", "--format", "moodle", "--tolerance=1e-6"},
                 [] {
                   // The quiz is a flag of its own and leaves csv false. The row after this one
                   // shows that "--format=csv" is the default for variants: it gives the same
                   // options as no format at all.
                   Options o = MakeVariants(30);
                   o.moodle = true;
                   o.tolerance = 1e-6;
                   return o;
                 }()},
        Accepted{"variants_as_a_file_said_so", {"--make-variants=3", "--format=csv"}, MakeVariants(3)}),
    [](const testing::TestParamInfo<Accepted>& info) { return std::string(info.param.name); });

// One command line that must be refused, with the complete message expected. There is no field for
// options, because this table compares the message alone; the fuzz target is what checks that a
// refusal leaves them at their defaults.
struct Refused {
  const char* name;
  Arguments arguments;
  std::string error;
};

// A separate fixture from AcceptedTest because a parameterized test has one row type.
class RefusedTest : public testing::TestWithParam<Refused> {};

// Matches the message in full, so the spelling quoted in it counts: a value missing after "--form"
// must be told as "--form", not as the "--format" it stands for.
TEST_P(RefusedTest, IsToldAsTyped) { EXPECT_EQ(ParseOptions(GetParam().arguments).error, GetParam().error); }

// Several rows fix which message wins or how it is worded. An option used without any action is
// told what it needs, while beside the wrong action it is told that the two do not go together. In
// a cluster such as "-xyz" both the letter and the cluster are quoted, but "-ж" is quoted once, as
// a whole character though it takes two bytes in UTF-8. Naming the same file twice still counts as
// two files. The refused seed 18446744073709551616 is one more than the largest 64-bit value,
// which the table above accepts.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedTest,
    testing::Values(
        Refused{"unknown", {"--nonsense"}, "неизвестный параметр «--nonsense»"},
        Refused{"unknown_with_a_value", {"--batch", "--nonsense=1"}, "неизвестный параметр «--nonsense=1»"},
        Refused{"unknown_letter", {"-xyz"}, "неизвестный параметр «-x» в «-xyz»"},
        Refused{"unknown_letter_after_a_known_one", {"-hx"}, "неизвестный параметр «-x» в «-hx»"},
        Refused{"unknown_Cyrillic_letter", {"-ж"}, "неизвестный параметр «-ж»"},
        Refused{"ambiguous", {"--batch", "--report=x"},
                "неоднозначный параметр «--report»: подходят «--report-dir», «--report-format»"},
        Refused{"missing_value", {"--batch", "--format"}, "у параметра «--format» нет значения"},
        Refused{"missing_value_abbreviated", {"--batch", "--form"}, "у параметра «--form» нет значения"},
        Refused{"value_to_a_flag", {"--help=1"}, "у параметра «--help» не бывает значения: «--help=1»"},
        Refused{"help_with_more", {"--help", "extra"}, "параметр «--help» пишется без других аргументов"},
        Refused{"version_with_the_batch", {"--batch", "--version"}, "параметр «--version» пишется без других аргументов"},
        Refused{"help_and_version", {"-hv"}, "параметр «-h» пишется без других аргументов"},
        Refused{"teacher_with_the_batch", {"--teacher", "--batch"}, "параметр «--teacher» пишется один, разве что с файлом ответов"},
        Refused{"teacher_with_two_files", {"--teacher", "a.csv", "b.csv"},
                "параметр «--teacher» пишется один, разве что с файлом ответов"},
        Refused{"teacher_with_a_value", {"--teacher=a.csv"}, "у параметра «--teacher» не бывает значения: «--teacher=a.csv»"},
        Refused{"ambiguous_t", {"--t"}, "неоднозначный параметр «--t»: подходят «--tolerance», «--teacher»"},
        Refused{"batch_option_without_the_batch", {"--format=csv"}, "параметр «--format» нужен только с «--batch» или «--make-variants»"},
        Refused{"operand_without_the_batch", {"v.csv"}, "лишний аргумент «v.csv»: файл читается только с «--batch» или «--check»"},
        Refused{"option_after_the_end", {"--", "--help"}, "лишний аргумент «--help»: файл читается только с «--batch» или «--check»"},
        Refused{"two_files", {"--batch", "a", "b"}, "читается один файл, а указаны «a», «b»"},
        Refused{"a_file_twice", {"--batch=a", "a"}, "читается один файл, а указаны «a», «a»"},
        Refused{"two_files_to_check", {"--check=a", "b"}, "читается один файл, а указаны «a», «b»"},
        Refused{"empty_file_name", {"--batch="}, "пустое имя файла"},
        Refused{"unknown_format", {"--batch", "--format=xml"}, "неизвестный вид вывода «xml»: нужен jsonl или csv"},
        Refused{"empty_report_folder", {"--batch", "--report-dir", ""}, "пустое имя папки у параметра «--report-dir»"},
        Refused{"report_format_without_folder", {"--batch", "--report-format=odt"},
                "параметр «--report-format» нужен только с «--report-dir»"},
        Refused{"unknown_report_format", {"--batch", "--report-dir=r", "--report-format=doc"},
                "неизвестный вид отчёта «doc»: нужен pdf, odt или docx"},
        Refused{"no_seconds", {"--batch", "--max-seconds=0"},
                "неверное время «0» у параметра «--max-seconds»: нужно число секунд больше нуля"},
        Refused{"negative_seconds", {"--batch", "--max-s", "-1"},
                "неверное время «-1» у параметра «--max-s»: нужно число секунд больше нуля"},
        Refused{"endless_seconds", {"--batch", "--max-seconds=inf"},
                "неверное время «inf» у параметра «--max-seconds»: нужно число секунд больше нуля"},
        Refused{"seconds_with_a_unit", {"--batch", "--max-seconds=2s"},
                "неверное время «2s» у параметра «--max-seconds»: нужно число секунд больше нуля"},
        Refused{"seconds_without_the_batch", {"--max-seconds=2"},
                "параметр «--max-seconds» нужен только с «--batch» или «--check»"},
        Refused{"two_actions", {"--batch", "--check"}, "параметры «--batch» и «--check» не пишутся вместе"},
        Refused{"action_and_variants", {"--make-variants=3", "--batch"},
                "параметры «--make-variants» и «--batch» не пишутся вместе"},
        Refused{"format_of_a_check", {"--check", "--format=csv"},
                "параметр «--format» не пишется с «--check», а нужен только с «--batch» или «--make-variants»"},
        Refused{"seed_of_a_batch", {"--batch", "--seed=1"},
                "параметр «--seed» не пишется с «--batch», а нужен только с «--make-variants»"},
        Refused{"sheet_of_made_variants", {"--make-variants=3", "--sheet=Лист1"},
                "параметр «--sheet» не пишется с «--make-variants», а нужен только с «--batch» или «--check»"},
        Refused{"empty_sheet", {"--check", "--sheet="}, "пустое имя листа у параметра «--sheet»"},
        Refused{"tolerance_of_a_batch", {"--batch", "--tolerance=1"},
                "параметр «--tolerance» не пишется с «--batch», а нужен только с «--check» или «--make-variants»"},
        Refused{"moodle_of_a_batch", {"--batch", "--format=moodle"}, "неизвестный вид вывода «moodle»: нужен jsonl или csv"},
        Refused{"jsonl_variants", {"--make-variants=2", "--format=jsonl"}, "неизвестный вид вариантов «jsonl»: нужен csv или moodle"},
        Refused{"summary_of_variants", {"--make-variants=2", "--summary=s"},
                "параметр «--summary» не пишется с «--make-variants», а нужен только с «--batch» или «--check»"},
        Refused{"separator_alone", {"--decimal-separator=,"},
                "параметр «--decimal-separator» нужен только с «--batch» или «--check» или «--make-variants»"},
        Refused{"separator_of_another_kind", {"--batch", "--decimal-separator=;"},
                "неверный десятичный разделитель «;» у параметра «--decimal-separator»: нужна запятая или точка"},
        Refused{"separator_named_in_words", {"--batch", "--decimal-separator", "comma"},
                "неверный десятичный разделитель «comma» у параметра «--decimal-separator»: нужна запятая или точка"},
        Refused{"negative_tolerance", {"--check", "--tolerance=-1e-6"},
                "неверная допустимая разница «-1e-6» у параметра «--tolerance»: нужно число не меньше нуля, например 1e-6"},
        Refused{"tolerance_in_percent", {"--check", "--tolerance=1%"},
                "неверная допустимая разница «1%» у параметра «--tolerance»: нужно число не меньше нуля, например 1e-6"},
        Refused{"no_variants", {"--make-variants=0"},
                "неверное число вариантов «0» у параметра «--make-variants»: нужно целое число больше нуля"},
        Refused{"variants_in_words", {"--make-variants", "ten"},
                "неверное число вариантов «ten» у параметра «--make-variants»: нужно целое число больше нуля"},
        Refused{"variants_missing", {"--make-variants"}, "у параметра «--make-variants» нет значения"},
        Refused{"negative_seed", {"--make-variants=3", "--seed=-1"},
                "неверное зерно «-1» у параметра «--seed»: нужно целое число от 0 до 18446744073709551615"},
        Refused{"seed_past_64_bits", {"--make-variants=3", "--seed=18446744073709551616"},
                "неверное зерно «18446744073709551616» у параметра «--seed»: нужно целое число от 0 до 18446744073709551615"},
        Refused{"variants_with_a_file", {"--make-variants=3", "out.csv"},
                "лишний аргумент «out.csv»: «--make-variants» пишет варианты в стандартный вывод"},
        Refused{"empty_summary", {"--check", "--summary="}, "пустое имя файла у параметра «--summary»"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
