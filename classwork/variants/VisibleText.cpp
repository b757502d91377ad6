/*
 * Replaces characters that would act on a display unseen with visible signs, going through the
 * text once and testing line breaks first, because LF and CR would otherwise fall among the other
 * C0 characters.
 */
#include "classwork/variants/VisibleText.h"

#include <cstdio>

namespace rgr {

bool IsBidiControl(char16_t c) {
  return c == u'\u061C' || c == u'\u200E' || c == u'\u200F' || (c >= u'\u202A' && c <= u'\u202E') ||
         (c >= u'\u2066' && c <= u'\u2069');
}

namespace {

bool IsLineBreak(char16_t c) { return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029'; }

// Control Pictures has no sign for these: their code, which no font lacks.
std::u16string Code(char16_t c) {
  // Eight characters and the closing NUL: a 16-bit unit never needs more than four hex digits, as
  // in "<U+202E>".
  char code[9];
  std::snprintf(code, sizeof code, "<U+%04X>", unsigned(c));
  return std::u16string(code, code + 8);
}

}  // namespace

std::u16string VisibleText(std::u16string_view text) {
  std::u16string visible;
  visible.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (IsLineBreak(c)) {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;  // one break
      visible += u" \u23CE ";
    } else if (c < 0x20) {
      // The pictures stand in the order of the codes: a tab, 0x09, becomes U+2409.
      visible += char16_t(0x2400 + c);
    } else if (c == 0x7F) {
      visible += u'\u2421';
    } else if ((c >= 0x80 && c <= 0x9F) || IsBidiControl(c)) {
      visible += Code(c);
    } else {
      visible += c;
    }
  }
  return visible;
}

}  // namespace rgr
