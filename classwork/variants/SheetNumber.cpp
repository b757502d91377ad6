/*
 * Parses a stored number to a double, prints it in its shortest form and rewrites the mark and
 * exponent character by character.
 */
#include "classwork/variants/SheetNumber.h"

#include <charconv>

#include "texts/ShortestText.h"

namespace rgr {

std::u16string SheetNumberText(std::string_view stored, char16_t separator) {
  const std::u16string asStored(stored.begin(), stored.end());
  double value = 0;
  const char* end = stored.data() + stored.size();
  const auto [parsed, error] = std::from_chars(stored.data(), end, value);
  // The whole text has to parse, so "12 kg" comes back untouched. The subtraction gives NaN for an
  // infinity or a NaN, which returns those as stored too.
  if (error != std::errc() || parsed != end || value - value != 0) return asStored;
  const std::string shortest = ShortestText(value);
  const char* const last = shortest.data() + shortest.size();
  std::u16string text;
  for (const char* c = shortest.data(); c != last; ++c) {
    if (*c == '.') {
      text += separator;
    } else if (*c == 'e') {
      text += u'E';
      if (c[1] == '-') text += u'-';
      // Steps onto the sign, if there is one; the loop's own increment then passes it. "1.5e+300"
      // becomes "1,5E300" with a comma as separator.
      c += c[1] == '-' || c[1] == '+';
      while (c + 2 < last && c[1] == '0') ++c;  // "1e-05": no zeros before the exponent's digits
    } else {
      text += char16_t(*c);
    }
  }
  return text;
}

}  // namespace rgr
