// One line of a batch file: the ten entry texts of a variant in the window's order (C,
// D, Eps, Km, Xn, Dx, N, An, Ak, Da), separated by ";" or a tab, never by a comma, which
// may be the decimal separator. Empty lines, lines starting with "#" and a first line
// whose first field is "C" (a header) are skipped. A line ending in CR (a file written
// on Windows) is read without it, and a first line without its byte order mark. Without Qt, for the fuzzer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rgr {

inline constexpr int kBatchFields = 10;

struct BatchLine {
  enum Kind { Skip, Variant, Bad } kind = Skip;
  std::vector<std::u16string> fields;  // a variant's ten texts, as they stand
  std::u16string problem;              // a bad line's message, with its number
};

// `number` counts the lines of the file from 1.
BatchLine ReadBatchLine(std::u16string_view line, int number);

}  // namespace rgr
