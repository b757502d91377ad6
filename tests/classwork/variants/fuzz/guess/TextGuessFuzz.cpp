// Feeds arbitrary bytes to the encoding and separator guesses. Besides crashes and
// undefined behaviour it checks that a text taken for Windows-1251 has a character for
// every byte, ASCII kept; that the decoded text, written back as UTF-8, reads as the same
// text with no encoding assumed; and that the fields of every line, quoted and joined with
// the separator guessed, split back into the same fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "classwork/variants/FieldSeparator.h"
#include "classwork/variants/Fields.h"
#include "classwork/variants/TextDecoding.h"

namespace {

std::string Utf8(const std::u16string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (c < 0x80) {
      bytes += char(c);
    } else if (c < 0x800) {
      bytes += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
      bytes += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
    } else {
      bytes += {char(0xF0 | c >> 18), char(0x80 | (c >> 12 & 0x3F)), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
    }
  }
  return bytes;
}

std::u16string Joined(const std::vector<std::u16string>& fields, char16_t separator) {
  std::u16string line;
  for (const std::u16string& field : fields) {
    if (!line.empty() || &field != &fields.front()) line += separator;
    line += u'"';
    for (const char16_t c : field) line += c == u'"' ? std::u16string(u"\"\"") : std::u16string(1, c);
    line += u'"';
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const rgr::DecodedText decoded = rgr::DecodeText(bytes);
  if (!decoded.refusal.empty()) return 0;
  if (!decoded.warning.empty()) {
    if (decoded.text.size() != size) std::abort();
    for (std::size_t i = 0; i < size; ++i)
      if (static_cast<unsigned char>(bytes[i]) < 0x80 && decoded.text[i] != char16_t(bytes[i])) std::abort();
  }
  const std::string again = Utf8(decoded.text);
  if (rgr::DecodeText(again).refusal.empty()) {
    const rgr::DecodedText reread = rgr::DecodeText(again);
    const bool marked = again.starts_with("\xEF\xBB\xBF") || again.starts_with("\xFF\xFE") || again.starts_with("\xFE\xFF");
    if (!marked && (!reread.warning.empty() || reread.text != decoded.text)) std::abort();
  }
  std::vector<std::u16string_view> lines;
  const std::u16string_view text = decoded.text;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(u'\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  const char16_t separator = rgr::GuessFieldSeparator(lines);
  if (separator != u';' && separator != u'\t' && separator != u',') std::abort();
  for (const std::u16string_view line : lines) {
    const std::vector<std::u16string> fields = rgr::SplitFields(line, separator);
    if (rgr::SplitFields(Joined(fields, separator), separator) != fields) std::abort();
  }
  return 0;
}
