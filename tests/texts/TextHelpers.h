// Small helpers the number-text tests share.
#pragma once

#include <cstdio>
#include <string>

namespace rgr::test {

inline std::u16string U16(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

inline std::string Ascii(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) out += c < 0x80 ? char(c) : '?';
  return out;
}

// Every ',' becomes the given separator and every '.' the other one, so a table
// written for "," serves for "." as well (1.5 stays the foreign form).
inline std::u16string WithSeparator(std::u16string s, char16_t separator) {
  if (separator == u',') return s;
  for (char16_t& c : s) c = c == u',' ? u'.' : c == u'.' ? u',' : c;
  return s;
}

inline std::string Bits(double v) {
  char s[40];
  std::snprintf(s, sizeof s, "%a", v);
  return s;
}

}  // namespace rgr::test
