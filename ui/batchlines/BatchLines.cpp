/*
 * Cuts one line at each semicolon and tab and judges it by the number of pieces. The cleaning at
 * both ends has to come first, because the tests for an empty line, a comment and the header look
 * at exact characters.
 */
#include "BatchLines.h"

#include <string>

namespace rgr {

namespace {

std::u16string Number(int n) {
  const std::string digits = std::to_string(n);
  return {digits.begin(), digits.end()};
}

}  // namespace

BatchLine ReadBatchLine(std::u16string_view line, int number) {
  if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
  if (number == 1 && !line.empty() && line.front() == u'\uFEFF') line.remove_prefix(1);  // a byte order mark
  BatchLine read;
  if (line.empty() || line.front() == u'#') return read;
  std::size_t start = 0;
  // The index runs one past the end so that the last field is closed too: "1;2;" gives "1", "2"
  // and an empty third field.
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == u';' || line[i] == u'\t') {
      read.fields.emplace_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  if (number == 1 && read.fields.front() == u"C") {
    read.fields.clear();
    return read;
  }
  if (read.fields.size() != std::size_t(kBatchFields)) {
    read.kind = BatchLine::Bad;
    read.problem = u"строка " + Number(number) + u": нужно 10 полей через «;» или табуляцию, а их " +
                   Number(int(read.fields.size()));
    read.fields.clear();
    return read;
  }
  read.kind = BatchLine::Variant;
  return read;
}

}  // namespace rgr
