// Reading an integer entry: leading blanks only, an optional sign, then decimal digits
// or hexadecimal ones after "$", "x", "X", "0x" or "0X", up to the end of the text.
// Hexadecimal takes at most 8 significant digits and is read as 32-bit two's
// complement before the sign applies ($FFFFFFFF is -1); decimal must fit the signed
// 32-bit range.
#include <cstdint>

#include "ConversionError.h"
#include "NumberTexts.h"

namespace rgr {

namespace {

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

bool IsHexPrefix(std::u16string_view s) {
  if (s.empty()) return false;
  if (s[0] == u'$' || s[0] == u'x' || s[0] == u'X') return true;
  return s.size() >= 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X');
}

constexpr std::uint32_t kHexLimit = 0x0FFFFFFF;
constexpr std::uint32_t kDecimalLimit = 214748364;
constexpr std::uint32_t kLargestPositive = 2147483647;
constexpr std::uint32_t kLargestNegative = 2147483648;

}  // namespace

int ParseInteger(std::u16string_view text) {
  auto reject = [text] {
    throw ConversionError(u"'" + std::u16string(text) + u"' is not a valid integer value");
  };
  std::u16string_view s = text;
  while (!s.empty() && s[0] == u' ') s.remove_prefix(1);
  bool negative = false;
  if (!s.empty() && (s[0] == u'+' || s[0] == u'-')) {
    negative = s[0] == u'-';
    s.remove_prefix(1);
  }

  std::uint32_t v = 0;
  if (IsHexPrefix(s)) {
    s.remove_prefix(s[0] == u'0' ? 2 : 1);
    if (s.empty()) reject();
    for (char16_t c : s) {
      const int d = HexDigit(c);
      if (d < 0 || v > kHexLimit) reject();
      v = v * 16 + std::uint32_t(d);
    }
  } else {
    if (s.empty()) reject();
    for (char16_t c : s) {
      if (c < u'0' || c > u'9' || v > kDecimalLimit) reject();
      v = v * 10 + std::uint32_t(c - u'0');
    }
    if (v > (negative ? kLargestNegative : kLargestPositive)) reject();
  }
  // Two's complement: negating in unsigned arithmetic wraps as the 32-bit value does.
  return static_cast<int>(negative ? 0u - v : v);
}

}  // namespace rgr
