// A file of variants, as a spreadsheet exports it or a teacher writes it by hand: the
// ten entry texts of each variant in the window's order, and, where a header line names
// them, a variant's number, the student's name, the answer to check and a message.
// Without Qt, for the fuzzer.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "run/Entries.h"

namespace rgr {

// The ten entries first, in their order.
enum class VariantColumn { C, D, Eps, Km, Xn, Dx, N, An, Ak, Da, Id, Name, Answer, Message };
static_assert(int(VariantColumn::Da) == kDa);
inline constexpr int kVariantColumns = 14;

struct Variant {
  int line = 0;                                          // the file's line number, from 1
  EntryTexts entries;  // as they stand, blanks and all
  std::u16string id, name, answer, message;              // trimmed; empty where the file has none
};

// One line that is not skipped, in file order.
struct VariantsLine {
  enum Kind { Good, Bad } kind = Good;
  Variant variant;         // Good
  std::u16string problem;  // Bad: "строка N: …"
};

struct VariantsFile {
  std::u16string refusal;                // non-empty: nothing of the file can be read, lines empty
  std::vector<std::u16string> warnings;  // read all the same
  bool hasHeader = false, hasId = false, hasName = false, hasAnswer = false, hasMessage = false;
  bool skippedColumns = false;           // the header named columns it does not know
  std::vector<VariantsLine> lines;
};

// UTF-8 with or without a byte order mark, or UTF-16 with one. Lines end in LF or CRLF;
// empty and blank lines and those whose first non-blank character is "#" are skipped.
// Fields are separated by ";" or a tab (never a comma: it may be the decimal separator)
// and may be quoted as in CSV when the quote is their first character. The first line
// read is a header when one of its fields names a column; then the columns may stand
// in any order, otherwise a line holds exactly the ten entries.
VariantsFile ReadVariantsFile(std::string_view bytes);

}  // namespace rgr
