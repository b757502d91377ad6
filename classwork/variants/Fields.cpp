/*
 * Splits a line into fields in one pass with a quoted state, and trims spaces and tabs off a text.
 */
#include "classwork/variants/Fields.h"

namespace rgr {

std::vector<std::u16string> SplitFields(std::u16string_view line, char16_t separator) {
  // Starting with one field makes an empty line one empty field, and n separators outside quotes n
  // + 1 fields.
  std::vector<std::u16string> fields(1);
  std::size_t fieldStart = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char16_t c = line[i];
    if (quoted) {
      if (c != u'"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == u'"') {
        fields.back() += c;
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == separator) {
      fields.emplace_back();
      fieldStart = i + 1;
    } else if (c == u'"' && i == fieldStart) {
      // Only a quote at the very start of a field opens quoting: `"a;""b""";5"` gives `a;"b"` and
      // `5"`. Without a closing quote the field runs to the end of the line.
      quoted = true;
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::u16string_view TrimBlanks(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(u" \t");
  // substr would throw for a start of npos.
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(u" \t") - first + 1);
}

}  // namespace rgr
