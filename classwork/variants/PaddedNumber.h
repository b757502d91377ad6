// Line numbers and counts in messages and file names.
#pragma once

#include <string>

namespace rgr {

// At least `width` digits, zeros in front.
inline std::u16string PaddedNumber(long long n, std::size_t width = 0) {
  const std::string digits = std::to_string(n);
  std::u16string text(digits.size() < width ? width - digits.size() : 0, u'0');
  return text.append(digits.begin(), digits.end());
}

}  // namespace rgr
