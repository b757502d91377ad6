// Feeds arbitrary argument vectors (the input split at NUL bytes) to the command-line
// parser: besides crashes, undefined behaviour, hangs and leaks, it checks that what it
// accepts makes sense (--help and --version alone, --teacher with its file only, reports in a format only with a
// folder, a file's name never empty, a time limit above zero, a tolerance not below it,
// variants to make at least one) and that the accepted options, written out in their
// plainest spelling, read back as the same options.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "cli/options/Options.h"

namespace {

std::string Shortest(double value) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

std::vector<std::string> Plainest(const rgr::Options& o) {
  std::vector<std::string> arguments;
  if (o.separator != 0) arguments.push_back("--decimal-separator=" + std::string(1, o.separator));
  switch (o.action) {
    case rgr::Options::Action::Window:
      return {};
    case rgr::Options::Action::Help:
      return {"--help"};
    case rgr::Options::Action::Version:
      return {"--version"};
    case rgr::Options::Action::Teacher:
      if (o.input.empty()) return {"--teacher"};
      return {"--teacher", "--", o.input};
    case rgr::Options::Action::MakeVariants:
      arguments.push_back("--make-variants=" + std::to_string(o.variants));
      if (o.seed) arguments.push_back("--seed=" + std::to_string(*o.seed));
      if (o.moodle) arguments.push_back("--format=moodle");
      if (o.tolerance != 0) arguments.push_back("--tolerance=" + Shortest(o.tolerance));
      return arguments;
    case rgr::Options::Action::Batch:
      arguments.push_back("--batch=" + o.input);
      arguments.push_back(o.csv ? "--format=csv" : "--format=jsonl");
      break;
    case rgr::Options::Action::Check:
      arguments.push_back("--check=" + o.input);
      if (o.tolerance != 0) arguments.push_back("--tolerance=" + Shortest(o.tolerance));
      break;
  }
  if (o.maxSeconds != 0) arguments.push_back("--max-seconds=" + Shortest(o.maxSeconds));
  if (!o.summary.empty()) arguments.push_back("--summary=" + o.summary);
  if (!o.sheet.empty()) arguments.push_back("--sheet=" + o.sheet);
  for (const auto& [field, value] : o.title) arguments.push_back("--" + field + "=" + value);
  if (!o.reportDir.empty()) {
    arguments.push_back("--report-dir=" + o.reportDir);
    arguments.push_back("--report-format=" + o.reportFormat);
  }
  return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments;
  if (size > 0) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0;;) {
      const std::size_t end = all.find('\0', start);
      arguments.push_back(all.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  const rgr::ParsedOptions parsed = rgr::ParseOptions(arguments);
  if (!parsed.error.empty()) {
    if (!(parsed.options == rgr::Options{})) std::abort();
    return 0;
  }
  const rgr::Options& o = parsed.options;
  switch (o.action) {
    case rgr::Options::Action::Window:
      if (!arguments.empty() && arguments != std::vector<std::string>{"--"}) std::abort();
      break;
    case rgr::Options::Action::Help:
    case rgr::Options::Action::Version:
      if (arguments.size() != 1) std::abort();
      break;
    case rgr::Options::Action::Teacher:
      // Nothing beside it but the class file.
      if (!o.reportDir.empty() || !o.summary.empty()) std::abort();
      break;
    case rgr::Options::Action::Batch:
    case rgr::Options::Action::Check:
      if (o.input.empty() || (o.reportFormat != "pdf" && o.reportDir.empty()) || o.maxSeconds < 0 || o.tolerance < 0 || o.moodle) std::abort();
      break;
    case rgr::Options::Action::MakeVariants:
      if (o.variants < 1 || o.input != "-" || !o.reportDir.empty() || !o.summary.empty()) std::abort();
      break;
  }
  const rgr::ParsedOptions again = rgr::ParseOptions(Plainest(o));
  if (!again.error.empty() || !(again.options == o)) std::abort();
  return 0;
}
