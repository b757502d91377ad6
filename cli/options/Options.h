// The command line read as GNU tools read it: long options with their value after "="
// or as the next argument, any unambiguous beginning of an option's name, -h and -v
// alone or together, options and operands in any order, "--" ending the options and "-"
// an operand. A usage error is told in Russian, quoting the argument as it was typed.
// Without Qt: the fuzzer takes it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rgr {

// The reports' title page for the whole class, each field by its key (TitleBlock.h's:
// "organisation", "group"…), as its option is named; a variants file's column wins over each.
using TitleOptions = std::map<std::string, std::string>;

struct Options {
  // Batch runs a variants file, Check runs one with the students' answers and tells
  // which are right, MakeVariants writes a variants file of its own; Teacher opens the
  // teacher's window instead of the main one.
  enum class Action { Window, Help, Version, Batch, Check, MakeVariants, Teacher } action = Action::Window;
  // The batch's and the check's: the file's name, its bytes as given; "-" standard
  // input. The teacher's window's: the class file to open; empty: none.
  std::string input = "-";
  bool csv = false;         // --format csv, else JSON lines
  std::string reportDir;    // empty: no reports
  std::string reportFormat = "pdf";  // --report-format: pdf, odt or docx
  TitleOptions title;       // --organisation, --department, --discipline, --city, --group, --checker: a class file's title-page columns
  double maxSeconds = 0;    // how long a variant's integral may run; 0: as long as it takes
  std::string summary;      // --summary: one CSV row per variant into this file; empty: none
  double tolerance = 0;     // --tolerance: the relative difference an answer may have
  std::string sheet;        // --sheet: a workbook's sheet by name; empty: its first one
  // All three's: how the file's numbers are written, ',' or '.'; 0: as the locale writes them.
  char separator = 0;
  // --make-variants's (with --tolerance, the answers' in the quiz):
  int variants = 0;
  bool moodle = false;  // --format moodle: a Moodle question bank, else a variants file
  std::optional<std::uint64_t> seed;

  bool operator==(const Options&) const = default;
};

struct ParsedOptions {
  Options options;
  std::string error;  // a usage error, UTF-8 around the arguments' own bytes; empty: none
};

// `arguments` without the program's name.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

}  // namespace rgr
