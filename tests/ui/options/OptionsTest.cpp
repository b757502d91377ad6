// Reading the command line as GNU tools read it: every accepted spelling gives the same
// options, and every malformed one is told with the argument as it was typed.
#include "options/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rgr {
namespace {

using Arguments = std::vector<std::string>;

// The defaults are what a bare "--batch" gives, so a case spells out only what its arguments
// change. A maxSeconds of 0 stands for no "--max-seconds" given: the parser refuses a typed 0, so
// the two can't be confused.
Options Batch(std::string input = "-", bool csv = false, std::string reportDir = {}, bool odt = false,
              double maxSeconds = 0) {
  // The values go in by position. The two flags, csv and odt, have the same type, as do the two
  // strings, so a swap would still compile and show only as failing cases.
  return {Options::Action::Batch, std::move(input), csv, std::move(reportDir), odt, maxSeconds};
}

// Everything but the action keeps its default, so the comparison also proves that help and version
// leave the other options alone.
Options Just(Options::Action action) {
  Options o;
  o.action = action;
  return o;
}

struct Accepted {
  // Becomes part of the test's name through the generator below, so it must be unique in its list
  // and hold only letters, digits and underscores.
  const char* name;
  // The arguments alone, without the program's name in front.
  Arguments arguments;
  Options options;
};

class AcceptedTest : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedTest, GivesTheseOptions) {
  const ParsedOptions parsed = ParseOptions(GetParam().arguments);
  // An empty error is how the parser reports success. It is checked first, so a refused spelling
  // shows its message beside the difference in options.
  EXPECT_EQ(parsed.error, "");
  // The options are compared whole, so a field changed by mistake fails the case too. Exact
  // equality suits the seconds, as 0.25 and 2.5 have exact binary forms.
  EXPECT_EQ(parsed.options, GetParam().options);
}

// An abbreviation needs enough letters to fit one option: "--report-d" and "--report-f" part only
// at the last letter, while "--report" alone is among the refused. With "--format=csv
// --format=jsonl" the later value wins and csv ends up false, as in a plain Batch(). The file name
// "\xff\xfe.csv" must come through byte for byte, though it is not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Options, AcceptedTest,
    testing::Values(
        Accepted{"nothing_but_the_end_of_options", {"--"}, Options{}},
        Accepted{"help", {"--help"}, Just(Options::Action::Help)},
        Accepted{"help_by_letter", {"-h"}, Just(Options::Action::Help)},
        Accepted{"help_abbreviated", {"--he"}, Just(Options::Action::Help)},
        Accepted{"version", {"--version"}, Just(Options::Action::Version)},
        Accepted{"version_by_letter", {"-v"}, Just(Options::Action::Version)},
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
        Accepted{"seconds_with_a_point", {"--batch", "--max-seconds", "0.25"}, Batch("-", false, {}, false, 0.25)},
        Accepted{"seconds_with_a_comma", {"--batch", "--max-seconds=2,5"}, Batch("-", false, {}, false, 2.5)},
        Accepted{"abbreviations", {"--b", "in", "--form", "csv", "--report-d", "r", "--report-f=odt"},
                 Batch("in", true, "r", true)}),
    [](const testing::TestParamInfo<Accepted>& info) { return std::string(info.param.name); });

struct Refused {
  const char* name;
  Arguments arguments;
  // The whole message, compared exactly. An abbreviated option is quoted as abbreviated: "--form"
  // without a value is told as «--form», not as «--format».
  std::string error;
};

class RefusedTest : public testing::TestWithParam<Refused> {};

// Only the error is checked; these cases promise nothing about the options that come back with it.
TEST_P(RefusedTest, IsToldAsTyped) { EXPECT_EQ(ParseOptions(GetParam().arguments).error, GetParam().error); }

// Several cases pin down which complaint wins. In "-hx" the unknown letter is told rather than
// that -h stands alone, and in "-hv" the first letter is the one named. The "-1" after "--max-s"
// is taken as its value, so the complaint is about the time and not about an unknown option. A
// file given after "--batch=" and one given as an operand count together, and the same name twice
// is still two files.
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
        Refused{"batch_option_without_the_batch", {"--format=csv"}, "параметр «--format» нужен только с «--batch»"},
        Refused{"operand_without_the_batch", {"v.csv"}, "лишний аргумент «v.csv»: файл читается только с «--batch»"},
        Refused{"option_after_the_end", {"--", "--help"}, "лишний аргумент «--help»: файл читается только с «--batch»"},
        Refused{"two_files", {"--batch", "a", "b"}, "в пакетном режиме читается один файл, а указаны «a», «b»"},
        Refused{"a_file_twice", {"--batch=a", "a"}, "в пакетном режиме читается один файл, а указаны «a», «a»"},
        Refused{"empty_file_name", {"--batch="}, "пустое имя файла"},
        Refused{"unknown_format", {"--batch", "--format=xml"}, "неизвестный вид вывода «xml»: нужен jsonl или csv"},
        Refused{"empty_report_folder", {"--batch", "--report-dir", ""}, "пустое имя папки у параметра «--report-dir»"},
        Refused{"report_format_without_folder", {"--batch", "--report-format=odt"},
                "параметр «--report-format» нужен только с «--report-dir»"},
        Refused{"unknown_report_format", {"--batch", "--report-dir=r", "--report-format=doc"},
                "неизвестный вид отчёта «doc»: нужен pdf или odt"},
        Refused{"no_seconds", {"--batch", "--max-seconds=0"},
                "неверное время «0» у параметра «--max-seconds»: нужно число секунд больше нуля"},
        Refused{"negative_seconds", {"--batch", "--max-s", "-1"},
                "неверное время «-1» у параметра «--max-s»: нужно число секунд больше нуля"},
        Refused{"endless_seconds", {"--batch", "--max-seconds=inf"},
                "неверное время «inf» у параметра «--max-seconds»: нужно число секунд больше нуля"},
        Refused{"seconds_with_a_unit", {"--batch", "--max-seconds=2s"},
                "неверное время «2s» у параметра «--max-seconds»: нужно число секунд больше нуля"},
        Refused{"seconds_without_the_batch", {"--max-seconds=2"}, "параметр «--max-seconds» нужен только с «--batch»"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
