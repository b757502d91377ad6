// The records of a variants text and their fields, as spreadsheets write CSV, and the
// blanks around a text.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace rgr {

// A spreadsheet's row as a text holds it.
struct TextRecord {
  int line = 0;  // the line it starts on, from 1, as an editor numbers them
  std::vector<std::u16string> fields;

  friend bool operator==(const TextRecord&, const TextRecord&) = default;
};

// The first `most` records of `text`, fields separated by `separator` (";", a tab or
// ","). Lines end in LF, CRLF or a CR alone, and so does a record, unless a quoted field
// runs on: a field whose first character is a quote runs to the next lone quote,
// separators and line ends included, with "" for a quote inside; what follows the
// closing quote up to the separator is kept. A line end inside is LF, as a cell holds a
// line break typed in it, whatever ends the file's lines. A quote never closed ends with
// its line, so that one stray quote does not swallow the rest of the file. Where a
// record would start, a line that is blank or has "#" first is left out.
std::vector<TextRecord> SplitRecords(std::u16string_view text, char16_t separator,
                                     std::size_t most = std::numeric_limits<std::size_t>::max());

// Without the spaces, tabs and line breaks around it: a cell may end in a line break
// typed by mistake.
std::u16string_view TrimBlanks(std::u16string_view text);

}  // namespace rgr
