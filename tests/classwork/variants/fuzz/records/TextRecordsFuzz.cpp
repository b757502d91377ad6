// Feeds arbitrary texts to the CSV record splitter, one byte a character, the first byte
// choosing the separator, the line end written back and how many records to take.
// Besides crashes, undefined behaviour and hangs it checks that each record starts on a
// line of the text past the lines the one before took; that no field keeps a CR; that
// the first records are the same however many are taken; that the fields, quoted and
// written back with any line end, split into the same records on the lines they take;
// and that a text without a quote splits as its lines do.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "classwork/variants/Fields.h"

namespace {

constexpr char16_t kSeparators[] = {u';', u'\t', u','};
constexpr std::u16string_view kLineEnds[] = {u"\n", u"\r\n", u"\r"};

int LineBreaks(const rgr::TextRecord& record) {
  int breaks = 0;
  for (const std::u16string& field : record.fields) breaks += int(std::count(field.begin(), field.end(), u'\n'));
  return breaks;
}

// The lines of `text` without their ends, an editor's way.
std::vector<std::u16string_view> Lines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + (text.substr(end, 2) == u"\r\n" ? 2 : 1);
  }
  return lines;
}

std::u16string Written(const std::vector<rgr::TextRecord>& records, char16_t separator, std::u16string_view lineEnd) {
  std::u16string text;
  for (const rgr::TextRecord& record : records) {
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
      if (i > 0) text += separator;
      text += u'"';
      for (const char16_t c : record.fields[i])
        text += c == u'"' ? std::u16string(u"\"\"") : c == u'\n' ? std::u16string(lineEnd) : std::u16string(1, c);
      text += u'"';
    }
    text += lineEnd;
  }
  return text;
}

// A text without quotes: its lines that are not comments, split at every separator.
std::vector<rgr::TextRecord> SplitUnquoted(std::u16string_view text, char16_t separator) {
  std::vector<rgr::TextRecord> records;
  int number = 0;
  for (const std::u16string_view line : Lines(text)) {
    ++number;
    const std::u16string_view trimmed = rgr::TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() == u'#') continue;
    rgr::TextRecord& record = records.emplace_back(rgr::TextRecord{number, {}});
    for (std::size_t start = 0;;) {
      const std::size_t end = std::min(line.find(separator, start), line.size());
      record.fields.emplace_back(line.substr(start, end - start));
      if (end == line.size()) break;
      start = end + 1;
    }
  }
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char16_t separator = kSeparators[data[0] % 3];
  const std::u16string_view lineEnd = kLineEnds[data[0] / 3 % 3];
  const std::size_t most = data[0] / 9 % 8;
  const std::u16string text(data + 1, data + size);
  const std::vector<rgr::TextRecord> records = rgr::SplitRecords(text, separator);
  const int lines = int(Lines(text).size());
  int free = 1;  // the first line no record has taken
  for (const rgr::TextRecord& record : records) {
    if (record.line < free || record.fields.empty()) std::abort();
    free = record.line + LineBreaks(record) + 1;
    if (free - 1 > lines) std::abort();
    for (const std::u16string& field : record.fields)
      if (field.find(u'\r') != std::u16string::npos) std::abort();
  }
  const std::vector<rgr::TextRecord> first = rgr::SplitRecords(text, separator, most);
  if (first != std::vector(records.begin(), records.begin() + std::ptrdiff_t(std::min(most, records.size())))) std::abort();
  std::vector<rgr::TextRecord> again = rgr::SplitRecords(Written(records, separator, lineEnd), separator);
  if (again.size() != records.size()) std::abort();
  for (std::size_t i = 0, line = 1; i < records.size(); line += std::size_t(LineBreaks(records[i])) + 1, ++i)
    if (again[i].fields != records[i].fields || again[i].line != int(line)) std::abort();
  if (text.find(u'"') == std::u16string::npos && records != SplitUnquoted(text, separator)) std::abort();
  return 0;
}
