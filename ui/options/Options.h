// The command line read as GNU tools read it: long options with their value after "="
// or as the next argument, any unambiguous beginning of an option's name, -h and -v
// alone or together, options and operands in any order, "--" ending the options and "-"
// an operand. A usage error is told in Russian, quoting the argument as it was typed.
// Without Qt: the fuzzer takes it.
#pragma once

#include <string>
#include <vector>

namespace rgr {

struct Options {
  enum class Action { Window, Help, Version, Batch } action = Action::Window;
  // The batch's:
  std::string input = "-";  // the file's name, its bytes as given; "-" standard input
  bool csv = false;         // --format csv, else JSON lines
  std::string reportDir;    // empty: no reports
  bool odt = false;         // --report-format odt, else PDF
  double maxSeconds = 0;    // how long a variant's integral may run; 0: as long as it takes

  bool operator==(const Options&) const = default;
};

struct ParsedOptions {
  Options options;
  std::string error;  // a usage error, UTF-8 around the arguments' own bytes; empty: none
};

// `arguments` without the program's name.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

}  // namespace rgr
