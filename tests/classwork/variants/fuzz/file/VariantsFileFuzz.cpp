// Feeds arbitrary bytes to the variants file reader and names the reports of what it
// reads: besides crashes, undefined behaviour, hangs and leaks, it checks that a refused
// file has no lines, a bad line is told with its number, and every report name is one
// of its own that a file system takes and that stays in the folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "classwork/variants/ReportNames.h"
#include "classwork/variants/VariantsFile.h"

namespace {

std::size_t Utf8Bytes(const std::u16string& name) {
  std::size_t bytes = 0;
  for (const char16_t c : name) bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : (c >= 0xDC00 && c <= 0xDFFF) ? 1 : 3;
  return bytes;
}

bool IsSafe(const std::u16string& name) {
  for (const char16_t c : name)
    if (c == u'/' || c == u'\\' || c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  return !name.empty() && name.front() != u'.' && name.front() != u' ' && name.back() != u' ' &&
         name.find(u"..") == std::u16string::npos && Utf8Bytes(name) <= 200;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const rgr::VariantsFile file = rgr::ReadVariantsFile({reinterpret_cast<const char*>(data), size});
  if (!file.refusal.empty() && !file.lines.empty()) std::abort();
  std::size_t good = 0;
  int previous = 0;
  for (const rgr::VariantsLine& line : file.lines) {
    if (line.kind == rgr::VariantsLine::Bad) {
      if (!line.problem.starts_with(u"строка ")) std::abort();
      continue;
    }
    if (line.variant.line <= previous) std::abort();
    previous = line.variant.line;
    ++good;
  }
  const std::vector<std::u16string> names = rgr::ReportNames(file);
  if (names.size() != good) std::abort();
  for (const std::u16string& name : names)
    if (!IsSafe(name)) std::abort();
  if (std::set<std::u16string>(names.begin(), names.end()).size() != names.size()) std::abort();
  return 0;
}
