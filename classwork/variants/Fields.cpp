/*
 * Cuts a text into records, skipping blank and "#" lines where a record would start. SplitRecords
 * hands each record's start to ReadRecord, which fills the fields and returns where to resume and
 * how many lines it took. Both values must advance together, or later records would carry wrong
 * line numbers.
 */
#include "classwork/variants/Fields.h"

#include <algorithm>

namespace rgr {

namespace {

// How long the line end at `i` is: 2 for CRLF, 1 for LF or a CR alone, 0 for none.
std::size_t LineEndAt(std::u16string_view text, std::size_t i) {
  if (i >= text.size() || (text[i] != u'\n' && text[i] != u'\r')) return 0;
  return text.substr(i, 2) == u"\r\n" ? 2 : 1;
}

std::size_t LineEndFrom(std::u16string_view text, std::size_t start) {
  // Without a line end the search gives npos, which the minimum turns into the text's size.
  return std::min(text.find_first_of(u"\r\n", start), text.size());
}

struct RecordRead {
  std::size_t next = 0;  // where the record after it starts
  int lines = 1;         // how many it takes
  bool closed = true;    // whether its quoted fields all end
};

// The fields of the record at `start`, read no further than `end`.
RecordRead ReadRecord(std::u16string_view text, std::size_t start, std::size_t end, char16_t separator,
                      std::vector<std::u16string>& fields) {
  // Starting over from one empty field lets SplitRecords read the same record twice into one
  // vector.
  fields.assign(1, {});
  RecordRead read;
  std::size_t fieldStart = start;
  bool quoted = false;
  for (std::size_t i = start; i < end;) {
    const char16_t c = text[i];
    if (const std::size_t lineEnd = LineEndAt(text, i); lineEnd != 0) {
      if (!quoted) {
        read.next = i + lineEnd;
        return read;
      }
      fields.back() += u'\n';
      ++read.lines;
      i += lineEnd;
      continue;
    }
    if (quoted && c == u'"') {
      if (i + 1 < end && text[i + 1] == u'"') {
        fields.back() += c;
        ++i;
      } else {
        quoted = false;
      }
    } else if (quoted) {
      fields.back() += c;
    } else if (c == separator) {
      fields.emplace_back();
      // Stays put after a closing quote, so a later quote in that field is plain text: "a"b"c"
      // gives ab"c".
      fieldStart = i + 1;
    } else if (c == u'"' && i == fieldStart) {
      quoted = true;
    } else {
      fields.back() += c;
    }
    ++i;
  }
  // Adds nothing at the end of the text; when `end` is a line's end, it steps over that line end.
  read.next = end + LineEndAt(text, end);
  read.closed = !quoted;
  return read;
}

}  // namespace

std::vector<TextRecord> SplitRecords(std::u16string_view text, char16_t separator, std::size_t most) {
  std::vector<TextRecord> records;
  int line = 1;
  for (std::size_t start = 0; start < text.size() && records.size() < most;) {
    const std::size_t lineEnd = LineEndFrom(text, start);
    const std::u16string_view trimmed = TrimBlanks(text.substr(start, lineEnd - start));
    if (trimmed.empty() || trimmed.front() == u'#') {
      start = lineEnd + LineEndAt(text, lineEnd);
      ++line;
      continue;
    }
    TextRecord& record = records.emplace_back(TextRecord{line, {}});
    RecordRead read = ReadRecord(text, start, text.size(), separator, record.fields);
    // The quote ran to the end of the text, so the record is read again from its first line alone.
    // That resets `lines` to 1 and `next` to the following line, which then gets its own record.
    if (!read.closed && read.lines > 1) read = ReadRecord(text, start, lineEnd, separator, record.fields);
    line += read.lines;
    start = read.next;
  }
  return records;
}

std::u16string_view TrimBlanks(std::u16string_view text) {
  constexpr std::u16string_view kBlanks = u" \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace rgr
