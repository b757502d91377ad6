// A file of variants, as a spreadsheet exports it or a teacher writes it by hand: the
// ten entry texts of each variant in the window's order, and, where a header line names
// them, a variant's number, the student's name and group, who checks the work, the
// answer to check and a message. Without Qt, for the fuzzer; a workbook's sheet is read
// into rows of cells above it (platform/SpreadsheetCells.h) and those rows as here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "run/Entries.h"

namespace rgr {

// The ten entries first, in their order.
enum class VariantColumn {
  C, D, Eps, Km, Xn, Dx, N, An, Ak, Da, Id, Name, Group, Checker, Answer, Message,
  Organisation, Department, Discipline, City
};
static_assert(int(VariantColumn::Da) == kDa);
inline constexpr int kVariantColumns = int(VariantColumn::City) + 1;  // the last one above

// How far down a header may stand: a title, a caption and blank lines above it.
inline constexpr std::size_t kHeaderRowsLookedAt = 10;

struct Variant {
  int line = 0;                                          // the file's line number, from 1
  EntryTexts entries;  // as they stand, blanks and all
  // Trimmed; empty where the file has none.
  std::u16string id, name, group, checker, answer, message;
  // The report's title page's, where the file gives them.
  std::u16string organisation, department, discipline, city;
  // Non-empty: the answer's cell could not be read, as this says (a formula whose value
  // was never stored); the answer is then not checked.
  std::u16string unreadable;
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
  std::vector<std::u16string> headerNames;  // the header's non-empty fields as written, in order
  std::vector<VariantsLine> lines;
  char16_t decimalMark = 0;  // what its numbers are read with, once ReadVariantsSource has found it
  std::vector<std::u16string> sheets;  // a workbook's sheets in order; empty for a text
  std::u16string sheet;                // the one read
};

// A line of a text file split into its fields, or a row of a sheet's cells.
struct CellRow {
  int number = 0;  // the line's or the row's, from 1
  std::vector<std::u16string> cells;
  // A workbook's cells holding a formula whose value was never stored (as scripts
  // write them), by index: empty in `cells`, yet not left blank by the student.
  std::vector<std::size_t> formulasWithoutValue;
};

// A text as TextDecoding.h decodes it (lines that are not UTF-8 read as Windows-1251, a
// stray NUL left out), a warning told for each guess. Records are read as RFC 4180
// says (Fields.h): lines end in LF, CRLF or CR, a quoted field may hold line breaks,
// and a record is numbered by the line it starts on. Fields are separated by ";", a
// tab or "," as FieldSeparator.h finds it; a record that does not split into ten is
// told with the separator tried.
VariantsFile ReadVariantsFile(std::string_view bytes);

// Rows whose cells are all blank, or whose first cell starts with "#", are skipped. The
// header is the first of the first ten rows that names the ten entries, those above it
// (a title, a caption, too short for a variant) skipped with one warning naming them;
// failing that, the first row if it names a column (then told what it lacks). Under a
// header the columns may stand in any order, a row with fewer cells has the others empty
// and one with more has them left out, with one warning naming such rows; a row with
// none of the ten entries (a total, a note) is no variant, told in one warning; a
// formula saved without its value is told by its cell, in an entry as the row's
// problem, in the answer as the variant's `unreadable`. Without a header a row holds
// exactly the ten entries. `separator` is what split a text's lines into rows, 0 for a
// sheet's.
VariantsFile ReadVariantsRows(std::vector<CellRow> rows, char16_t separator);

// The lines that are variants (Good), of all the file's lines.
int VariantCount(const VariantsFile& file);

// Why a file cannot be checked: no column of answers nor of messages. It names the
// columns the header has. Empty when it can be.
std::u16string NothingToCheck(const VariantsFile& file);

}  // namespace rgr
