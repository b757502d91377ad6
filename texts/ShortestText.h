// A double in the shortest text that reads back to it, with a point and C's exponent
// ("0.1", "1e-05"): the form files read by programs (XML numbers) take.
#pragma once

#include <charconv>
#include <string>

namespace rgr {

inline std::string ShortestText(double v) {
  char digits[32];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

}  // namespace rgr
