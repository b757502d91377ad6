/*
 * Turns a class file's bytes, or a sheet's rows already split into cells, into variants and into
 * messages about what could not be read. ReadVariantsFile decodes the text, guesses the separator,
 * splits the records and passes the rows to ReadVariantsRows, where a sheet's rows come in
 * directly. There a header, if found, becomes a map from columns to cell indexes, and the rows
 * below it are read through that map; without one they are read by position. A refusal ends the
 * reading with no lines, while a row's own trouble becomes a Bad line or a warning and the reading
 * goes on.
 */
#include "classwork/variants/VariantsFile.h"

#include <algorithm>
#include <optional>

#include "classwork/variants/ClassColumns.h"
#include "classwork/variants/ColumnNames.h"
#include "classwork/variants/FieldSeparator.h"
#include "classwork/variants/PaddedNumber.h"
#include "classwork/variants/Fields.h"
#include "classwork/variants/TextDecoding.h"
#include "texts/Quoted.h"

namespace rgr {

namespace {

// Maps a column to the index of its cell in a row. Once ReadHeader has left the refusal empty, the
// ten entries all have an index, and HoldsNoEntry and ReadUnderHeader dereference it without a
// test; the columns after them may have none.
struct Header {
  std::array<std::optional<std::size_t>, kVariantColumns> field;  // each column's field
  std::size_t fields = 0;  // up to its last named one: past it, a spreadsheet's trailing separators
};

// A row with no cells at all counts as blank, since all_of holds over nothing.
bool IsSkipped(const std::vector<std::u16string>& cells) {
  return (!cells.empty() && TrimBlanks(cells.front()).starts_with(u'#')) ||
         std::all_of(cells.begin(), cells.end(), [](const std::u16string& c) { return TrimBlanks(c).empty(); });
}

bool NamesAColumn(const std::vector<std::u16string>& fields) {
  return std::any_of(fields.begin(), fields.end(),
                     [](const std::u16string& field) { return ColumnNamed(field).has_value(); });
}

// The entries are the first enumerators, so an index below EntryCount tells them from the optional
// columns. A column named twice sets the same flag again and passes here; it is ReadHeader that
// refuses it.
bool NamesTheEntries(const std::vector<std::u16string>& fields) {
  std::array<bool, EntryCount> named{};
  for (const std::u16string& field : fields)
    if (const std::optional<VariantColumn> column = ColumnNamed(field); column && int(*column) < EntryCount)
      named[std::size_t(*column)] = true;
  return std::all_of(named.begin(), named.end(), [](bool n) { return n; });
}

// A title or a caption, merged across the columns or not: too few cells for a variant.
bool MayStandAboveHeader(const CellRow& row) {
  return std::count_if(row.cells.begin(), row.cells.end(), [](const std::u16string& c) { return !TrimBlanks(c).empty(); }) <
         EntryCount;
}

// Where the header stands among the rows that are not skipped: the first of the first
// few that names the ten entries, so that titles and captions may stand above it;
// failing that, the first row if it names a column at all (then told what it lacks).
std::optional<std::size_t> HeaderRow(const std::vector<CellRow*>& rows) {
  // The limit counts rows already filtered, so blank and "#" lines do not use it up.
  for (std::size_t i = 0; i < std::min(rows.size(), kHeaderRowsLookedAt); ++i) {
    if (NamesTheEntries(rows[i]->cells)) return i;
    // A row with ten or more filled cells may itself be a variant, so the search ends there: a
    // header found further down would drop that row as a caption.
    if (!MayStandAboveHeader(*rows[i])) break;
  }
  // An incomplete header is still taken as one, so that ReadHeader can refuse it by naming the
  // missing columns; otherwise its titles would be read as a variant's entries.
  if (!rows.empty() && NamesAColumn(rows.front()->cells)) return 0;
  return std::nullopt;
}

std::u16string Numbers(const std::vector<int>& numbers) {
  std::u16string list;
  for (const int n : numbers) list += (list.empty() ? u"" : u", ") + PaddedNumber(n);
  return list;
}

// "строка 1 … пропущена", "строки 1, 2 … пропущены": one note for the rows left out, and why.
std::u16string RowsSkipped(const std::vector<int>& numbers, std::u16string_view why) {
  const bool one = numbers.size() == 1;
  return (one ? u"строка " : u"строки ") + Numbers(numbers) + u" " + std::u16string(why) +
         (one ? u" пропущена" : u" пропущены");
}

// "A".."Z", "AA"…, as a spreadsheet names the column of a cell with index `column`.
std::u16string ColumnLetters(std::size_t column) {
  std::u16string letters;
  // Base 26 with digits 1 to 26 and no zero, hence the n - 1 in both places. Index 27 starts with
  // n = 28: 27 % 26 = 1 gives "B", then n = 27 / 26 = 1 gives "A" in front, and n = 0 ends it with
  // "AB".
  for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), char16_t(u'A' + (n - 1) % 26));
  return letters;
}

std::u16string FormulaWithoutValue(std::size_t column, int row) {
  return u"в ячейке " + ColumnLetters(column) + PaddedNumber(row) +
         u" формула без сохранённого значения — откройте файл в табличном редакторе и сохраните его";
}


std::u16string Listed(const std::vector<std::u16string>& items) {
  std::u16string list;
  for (const std::u16string& item : items) list += (list.empty() ? u"" : u", ") + Quoted(item);
  return list;
}

std::u16string FoundColumns(const VariantsFile& file) {
  return u"в заголовке столбцы " + Listed(file.headerNames);
}

// Fills the file's refusal when a column is missing or named twice.
Header ReadHeader(const std::vector<std::u16string>& fields, int number, VariantsFile& file) {
  Header header;
  std::vector<std::u16string> unknown, twice, missing;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::u16string_view name = TrimBlanks(fields[i]);
    if (name.empty()) continue;  // a spreadsheet's trailing separators
    file.headerNames.emplace_back(name);
    // An unknown column counts too, so that its cells are not reported as lying past the header.
    header.fields = i + 1;
    const std::optional<VariantColumn> column = ColumnNamed(name);
    if (!column) {
      unknown.emplace_back(name);
      continue;
    }
    // A repeated name overwrites the earlier index, but that index is never used to read a row, as
    // the repeat ends in a refusal.
    std::optional<std::size_t>& field = header.field[std::size_t(*column)];
    if (field) twice.emplace_back(ColumnTitle(*column));
    field = i;
  }
  // The loop stops at the ten entries because the columns after them are optional.
  for (int column = 0; column < EntryCount; ++column)
    if (!header.field[column]) missing.emplace_back(ColumnTitle(VariantColumn(column)));
  std::u16string refusal;
  if (!missing.empty()) refusal = u"нет столбцов: " + Listed(missing);
  if (!twice.empty()) refusal += (refusal.empty() ? u"" : u"; ") + (u"дважды названы столбцы: " + Listed(twice));
  if (!refusal.empty())
    file.refusal = u"заголовок в строке " + PaddedNumber(number) + u": " + refusal + u"; " + FoundColumns(file);
  if (!unknown.empty()) file.warnings.push_back(u"неизвестные столбцы пропущены: " + Listed(unknown));
  file.hasHeader = true;
  file.skippedColumns = !unknown.empty();
  file.hasId = header.field[std::size_t(VariantColumn::Id)].has_value();
  file.hasName = header.field[std::size_t(VariantColumn::Name)].has_value();
  file.hasAnswer = header.field[std::size_t(VariantColumn::Answer)].has_value();
  file.hasMessage = header.field[std::size_t(VariantColumn::Message)].has_value();
  return header;
}

VariantsLine BadLine(int number, const std::u16string& problem) {
  return {VariantsLine::Bad, {}, u"строка " + PaddedNumber(number) + u": " + problem};
}

VariantsLine ReadWithoutHeader(CellRow& row, char16_t separator) {
  // With no names to go by, position decides which entry a cell is, so a row of nine or eleven
  // cells is reported instead of being filled up or cut.
  if (row.cells.size() != std::size_t(EntryCount)) {
    const std::u16string count = PaddedNumber(row.cells.size());
    // A sheet's rows were not split by a separator, so there is none to name and no other way of
    // saving to advise.
    if (separator == 0) return BadLine(row.number, u"нужно 10 ячеек, а их " + count);
    return BadLine(row.number, u"нужно 10 полей через " + SeparatorName(separator) + u", а их " + count + u"; " +
                                   std::u16string(kSaveAsCsv));
  }
  VariantsLine read;
  read.variant.line = row.number;
  std::move(row.cells.begin(), row.cells.end(), read.variant.entries.begin());
  return read;
}

// Where one of `columns` of the row holds a formula with no value stored: which cell, else nothing.
std::optional<std::size_t> UnstoredFormula(const CellRow& row, const Header& header, VariantColumn first, VariantColumn last) {
  // The range takes in both ends and relies on the order of VariantColumn. A column the header
  // lacks holds nullopt, which equals no cell index, so it needs no test of its own.
  for (const std::size_t cell : row.formulasWithoutValue)
    for (int column = int(first); column <= int(last); ++column)
      if (header.field[std::size_t(column)] == cell) return cell;
  return std::nullopt;
}

// Fields the header has not are empty; those past it were reported beforehand.
VariantsLine ReadUnderHeader(CellRow& row, const Header& header) {
  if (const std::optional<std::size_t> cell = UnstoredFormula(row, header, VariantColumn::C, VariantColumn::Da))
    return BadLine(row.number, FormulaWithoutValue(*cell, row.number));
  // Makes every index below header.fields valid before the reads that follow: under a header of 12
  // fields, a row of 10 cells gains two empty ones. The max keeps a longer row from being cut.
  row.cells.resize(std::max(row.cells.size(), header.fields));
  VariantsLine read;
  Variant& variant = read.variant;
  variant.line = row.number;
  for (int column = 0; column < EntryCount; ++column) variant.entries[column] = std::move(row.cells[*header.field[column]]);
  // A table row whose member pointer is null has no text in Variant to fill and is passed over.
  for (const ClassColumn& column : kClassColumns)
    if (const std::optional<std::size_t>& field = header.field[std::size_t(column.column)]; field && column.field)
      variant.*column.field = TrimBlanks(row.cells[*field]);
  // Answer and Message are neighbours in the enumeration, so the range is just these two. The
  // entries were read, so the line stays Good and carries the reason in the variant.
  if (const std::optional<std::size_t> cell = UnstoredFormula(row, header, VariantColumn::Answer, VariantColumn::Message))
    variant.unreadable = FormulaWithoutValue(*cell, row.number);
  return read;
}

// A total, a comment under the class: none of the ten entries given.
bool HoldsNoEntry(const CellRow& row, const Header& header) {
  for (int column = 0; column < EntryCount; ++column) {
    // The row has not been padded to the header's width yet, so the index is tested before use.
    const std::size_t field = *header.field[std::size_t(column)];
    if (field < row.cells.size() && !TrimBlanks(row.cells[field]).empty()) return false;
    // Such a cell is empty in the row but was filled in the sheet. Counting it as given sends the
    // row on to ReadUnderHeader, which reports the cell, instead of listing the row among totals
    // and notes.
    if (std::find(row.formulasWithoutValue.begin(), row.formulasWithoutValue.end(), field) != row.formulasWithoutValue.end())
      return false;
  }
  return true;
}

// Whether a row has a non-blank field past the header's: a comment beside the table,
// or a mistake; either way it is left out.
bool HasFieldPast(const CellRow& row, const Header& header) {
  // The min keeps the start within a row shorter than the header; the range is then empty and the
  // answer false.
  return std::any_of(row.cells.begin() + std::ptrdiff_t(std::min(row.cells.size(), header.fields)), row.cells.end(),
                     [](const std::u16string& c) { return !TrimBlanks(c).empty(); });
}

}  // namespace

VariantsFile ReadVariantsRows(std::vector<CellRow> rows, char16_t separator) {
  VariantsFile file;
  std::vector<CellRow*> kept;
  // A row may look blank just because its formulas have no stored values; it is kept so that they
  // can be told. The pointers refer into `rows`, which must not grow or shrink while `kept` is in
  // use.
  for (CellRow& row : rows)
    if (!IsSkipped(row.cells) || !row.formulasWithoutValue.empty()) kept.push_back(&row);
  const std::optional<std::size_t> headerRow = HeaderRow(kept);
  std::optional<Header> header;
  if (headerRow) {
    std::vector<int> above;
    for (std::size_t i = 0; i < *headerRow; ++i) above.push_back(kept[i]->number);
    if (!above.empty()) file.warnings.push_back(RowsSkipped(above, u"над заголовком"));
    header = ReadHeader(kept[*headerRow]->cells, kept[*headerRow]->number, file);
    // Going on would dereference the indexes of missing entries in HoldsNoEntry.
    if (!file.refusal.empty()) return file;
  }
  std::vector<int> longer, noEntry;
  for (std::size_t i = headerRow ? *headerRow + 1 : 0; i < kept.size(); ++i) {
    CellRow& row = *kept[i];
    if (!header) {
      file.lines.push_back(ReadWithoutHeader(row, separator));
    } else if (HoldsNoEntry(row, *header)) {
      noEntry.push_back(row.number);
    } else {
      if (HasFieldPast(row, *header)) longer.push_back(row.number);
      file.lines.push_back(ReadUnderHeader(row, *header));
    }
  }
  if (!noEntry.empty())
    file.warnings.push_back(RowsSkipped(noEntry, u"без чисел варианта (итог, примечание) —"));
  if (!longer.empty())
    file.warnings.push_back((longer.size() == 1 ? u"в строке " : u"в строках ") + Numbers(longer) +
                            u" больше полей, чем столбцов в заголовке: лишние пропущены");
  return file;
}

VariantsFile ReadVariantsFile(std::string_view bytes) {
  const DecodedText decoded = DecodeText(bytes);
  if (!decoded.refusal.empty()) {
    VariantsFile file;
    file.refusal = decoded.refusal;
    return file;
  }
  const char16_t separator = GuessFieldSeparator(decoded.text);
  std::vector<CellRow> rows;
  // A text has no stored formulas, so the list of them is left empty.
  for (TextRecord& record : SplitRecords(decoded.text, separator))
    rows.push_back({record.line, std::move(record.fields), {}});
  VariantsFile file = ReadVariantsRows(std::move(rows), separator);
  // What was assumed in decoding comes before the notes on rows, which depend on it. This holds
  // for a file refused for its header as well.
  file.warnings.insert(file.warnings.begin(), decoded.warnings.begin(), decoded.warnings.end());
  return file;
}

std::u16string NothingToCheck(const VariantsFile& file) {
  if (file.hasAnswer || file.hasMessage) return {};
  // Told apart from a header without the column, since here there are no names for FoundColumns to
  // list.
  if (!file.hasHeader) return u"в файле нет заголовка со столбцом «Ответ»: проверять нечего";
  return u"в файле нет столбца «Ответ»: проверять нечего; " + FoundColumns(file);
}

int VariantCount(const VariantsFile& file) {
  int n = 0;
  for (const VariantsLine& line : file.lines) n += line.kind == VariantsLine::Good;
  return n;
}

}  // namespace rgr
