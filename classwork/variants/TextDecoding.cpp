#include "classwork/variants/TextDecoding.h"

namespace rgr {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

void AppendCodePoint(char32_t code, std::u16string& text) {
  if (code < 0x10000) {
    text += char16_t(code);
  } else {
    code -= 0x10000;
    text += char16_t(0xD800 + (code >> 10));
    text += char16_t(0xDC00 + (code & 0x3FF));
  }
}

// Each maximal ill-formed subpart becomes one replacement character, as Unicode
// recommends, so that a bad byte never swallows the separator after it.
std::u16string FromUtf8(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
      text += char16_t(lead);
      ++i;
      continue;
    }
    std::size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range: no overlong forms, no surrogates
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      text += kReplacement;
      ++i;
      continue;
    }
    std::size_t read = 1;
    for (; read < length && i + read < bytes.size(); ++read) {
      const unsigned char next = bytes[i + read];
      if (next < low || next > high) break;
      code = code << 6 | (next & 0x3F);
      low = 0x80, high = 0xBF;
    }
    i += read;
    if (read < length)
      text += kReplacement;
    else
      AppendCodePoint(code, text);
  }
  return text;
}

std::u16string FromUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2 + 1);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned char first = bytes[i], second = bytes[i + 1];
    units += bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
  }
  if (bytes.size() % 2 != 0) units += kReplacement;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const bool high = units[i] >= 0xD800 && units[i] <= 0xDBFF;
    const bool low = units[i] >= 0xDC00 && units[i] <= 0xDFFF;
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
      ++i;
    else if (high || low)
      units[i] = kReplacement;
  }
  return units;
}

}  // namespace

DecodedText DecodeText(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return {FromUtf16(bytes.substr(2), false), {}};
  if (bytes.starts_with("\xFE\xFF")) return {FromUtf16(bytes.substr(2), true), {}};
  if (bytes.find('\0') != std::string_view::npos)
    return {{}, u"в файле есть нулевые байты — похоже, он в UTF-16 без метки порядка байтов; "
                u"сохраните его в UTF-8"};
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return {FromUtf8(bytes), {}};
}

}  // namespace rgr
