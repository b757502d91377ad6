// Feeds arbitrary bytes to the encoding and separator guesses. Besides crashes and
// undefined behaviour it checks that a text read as 8-bit keeps the line ends of its
// bytes without NULs, and that those NULs left out beforehand change only the warning
// about them, so that warnings and records number lines alike; that a text taken whole for
// Windows-1251 has a character for every byte, ASCII kept; that the decoded text, written
// back as UTF-8, reads as the same text with no warning; and that the separator guessed
// is one of the three.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "classwork/variants/FieldSeparator.h"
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

// LF, CRLF and a CR alone, each once.
template <typename Char>
std::size_t LineEnds(std::basic_string_view<Char> text) {
  std::size_t ends = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    ends += text[i] == Char('\n') || (text[i] == Char('\r') && (i + 1 == text.size() || text[i + 1] != Char('\n')));
  return ends;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const rgr::DecodedText decoded = rgr::DecodeText(bytes);
  if (!decoded.refusal.empty()) return 0;
  const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  std::string withoutNuls(bytes);
  std::erase(withoutNuls, '\0');
  if (!utf16 && LineEnds(std::string_view(withoutNuls)) != LineEnds(std::u16string_view(decoded.text))) std::abort();
  // Past the marks and signatures, NULs left out beforehand change nothing but the last warning.
  if (!utf16 && withoutNuls.size() != size && bytes.find('\0') >= 8) {
    const rgr::DecodedText plain = rgr::DecodeText(withoutNuls);
    if (plain.text != decoded.text ||
        !std::equal(plain.warnings.begin(), plain.warnings.end(), decoded.warnings.begin(), decoded.warnings.end() - 1))
      std::abort();
  }
  if (decoded.warnings.size() == 1 && decoded.warnings.front().starts_with(u"файл не в UTF-8")) {
    if (decoded.text.size() != size) std::abort();
    for (std::size_t i = 0; i < size; ++i)
      if (static_cast<unsigned char>(bytes[i]) < 0x80 && decoded.text[i] != char16_t(bytes[i])) std::abort();
  }
  const std::string again = Utf8(decoded.text);
  const bool marked = again.starts_with("\xEF\xBB\xBF") || again.starts_with("\xFF\xFE") || again.starts_with("\xFE\xFF");
  if (!marked && again.find('\0') == std::string::npos) {
    const rgr::DecodedText reread = rgr::DecodeText(again);
    if (reread.refusal.empty() && (!reread.warnings.empty() || reread.text != decoded.text)) std::abort();
  }
  const char16_t separator = rgr::GuessFieldSeparator(decoded.text);
  if (separator != u';' && separator != u'\t' && separator != u',') std::abort();
  return 0;
}
