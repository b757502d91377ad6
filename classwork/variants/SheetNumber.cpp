#include "classwork/variants/SheetNumber.h"

#include <charconv>

namespace rgr {

std::u16string SheetNumberText(std::string_view stored, char16_t separator) {
  const std::u16string asStored(stored.begin(), stored.end());
  double value = 0;
  const char* end = stored.data() + stored.size();
  const auto [parsed, error] = std::from_chars(stored.data(), end, value);
  if (error != std::errc() || parsed != end || value - value != 0) return asStored;
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::u16string text;
  for (const char* c = buffer; c != written.ptr; ++c) {
    if (*c == '.') {
      text += separator;
    } else if (*c == 'e') {
      text += u'E';
      if (c[1] == '-') text += u'-';
      c += c[1] == '-' || c[1] == '+';
      while (c + 2 < written.ptr && c[1] == '0') ++c;  // "1e-05": no zeros before the exponent's digits
    } else {
      text += char16_t(*c);
    }
  }
  return text;
}

}  // namespace rgr
