/*
 * Builds a VariantsFile from text bytes or from rows of cells that are already split.
 * ReadVariantsFile decodes the bytes, drops comments and blank lines, guesses one separator for
 * the whole file and passes the split lines to ReadVariantsRows, which does the rest for both
 * sources. There the first row that is not skipped decides the mode: under a header, cells are
 * found by column name; without one, a row must hold exactly the entries in order. A problem with
 * the header or the encoding refuses the whole file, while a headerless row of the wrong length
 * becomes a Bad line and reading goes on.
 */
#include "classwork/variants/VariantsFile.h"

#include <algorithm>
#include <optional>

#include "classwork/variants/ColumnNames.h"
#include "classwork/variants/FieldSeparator.h"
#include "classwork/variants/PaddedNumber.h"
#include "classwork/variants/Fields.h"
#include "classwork/variants/TextDecoding.h"
#include "texts/Quoted.h"

namespace rgr {

namespace {

struct Header {
  std::array<std::optional<std::size_t>, kVariantColumns> field;  // each column's field
  std::size_t fields = 0;  // up to its last named one: past it, a spreadsheet's trailing separators
};

// Works on the raw line, before the separator is known, so that comments have no say in guessing
// it.
bool IsComment(std::u16string_view text) {
  const std::u16string_view trimmed = TrimBlanks(text);
  return trimmed.empty() || trimmed.front() == u'#';
}

bool IsSkipped(const std::vector<std::u16string>& cells) {
  // Still needed after IsComment: a line ";;;" is not blank as text, but its cells are. Rows given
  // directly to ReadVariantsRows have passed no other filter.
  return (!cells.empty() && TrimBlanks(cells.front()).starts_with(u'#')) ||
         std::all_of(cells.begin(), cells.end(), [](const std::u16string& c) { return TrimBlanks(c).empty(); });
}

// One recognised name is enough to make a row a header, so a misspelt column beside it is reported
// as missing or unknown and not read as data.
bool NamesAColumn(const std::vector<std::u16string>& fields) {
  return std::any_of(fields.begin(), fields.end(),
                     [](const std::u16string& field) { return ColumnNamed(field).has_value(); });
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
    // Kept as written, unknown names included, for FoundColumns to quote back in messages.
    file.headerNames.emplace_back(name);
    // Grows only on a named field: "C;D;;Id;;" gives 4, counting the blank third field but not the
    // two at the end.
    header.fields = i + 1;
    const std::optional<VariantColumn> column = ColumnNamed(name);
    if (!column) {
      unknown.emplace_back(name);
      continue;
    }
    std::optional<std::size_t>& field = header.field[std::size_t(*column)];
    // A second mention replaces the first index, which no row gets to use: the refusal set below
    // makes ReadVariantsRows return before reading any.
    if (field) twice.emplace_back(ColumnTitle(*column));
    field = i;
  }
  // Only the entries are compulsory. This relies on the first EntryCount values of VariantColumn
  // being the entries, in the order of Variant::entries; the rows are read by the same numbering.
  for (int column = 0; column < EntryCount; ++column)
    if (!header.field[column]) missing.emplace_back(ColumnTitle(VariantColumn(column)));
  std::u16string refusal;
  if (!missing.empty()) refusal = u"нет столбцов: " + Listed(missing);
  if (!twice.empty()) refusal += (refusal.empty() ? u"" : u"; ") + (u"дважды названы столбцы: " + Listed(twice));
  if (!refusal.empty())
    file.refusal = u"заголовок в строке " + PaddedNumber(number) + u": " + refusal + u"; " + FoundColumns(file);
  // Unknown columns do not stop the reading; their cells are simply never looked up.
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
  if (row.cells.size() != std::size_t(EntryCount)) {
    const std::u16string count = PaddedNumber(row.cells.size());
    // Separator 0 stands for rows that came as cells, where advice about separators would make no
    // sense.
    if (separator == 0) return BadLine(row.number, u"нужно 10 ячеек, а их " + count);
    return BadLine(row.number, u"нужно 10 полей через " + SeparatorName(separator) + u", а их " + count + u"; " +
                                   std::u16string(kSaveAsCsv));
  }
  VariantsLine read;
  read.variant.line = row.number;
  // The length check above is what keeps this move within the array. The entries go in untrimmed,
  // blanks and all.
  std::move(row.cells.begin(), row.cells.end(), read.variant.entries.begin());
  return read;
}

// Fields the header has not are empty; those past it were reported beforehand.
VariantsLine ReadUnderHeader(CellRow& row, const Header& header) {
  // Pads a short row so that every index in the header is valid; it never shortens one. With 12
  // header fields, a row of 10 cells gets two empty ones.
  row.cells.resize(std::max(row.cells.size(), header.fields));
  VariantsLine read;
  Variant& variant = read.variant;
  variant.line = row.number;
  // Each entry column must have an index, which holds because a header lacking one has refused the
  // file. Moving the cells out does no harm to the fields read below, as no two columns share an
  // index.
  for (int column = 0; column < EntryCount; ++column) variant.entries[column] = std::move(row.cells[*header.field[column]]);
  // A column the header does not name gives an empty text, the same as a blank cell. Unlike the
  // entries, these texts lose the blanks around them.
  auto trimmed = [&](VariantColumn column) {
    const std::optional<std::size_t>& field = header.field[std::size_t(column)];
    return field ? std::u16string(TrimBlanks(row.cells[*field])) : std::u16string();
  };
  variant.id = trimmed(VariantColumn::Id);
  variant.name = trimmed(VariantColumn::Name);
  variant.group = trimmed(VariantColumn::Group);
  variant.checker = trimmed(VariantColumn::Checker);
  variant.answer = trimmed(VariantColumn::Answer);
  variant.message = trimmed(VariantColumn::Message);
  variant.organisation = trimmed(VariantColumn::Organisation);
  variant.department = trimmed(VariantColumn::Department);
  variant.discipline = trimmed(VariantColumn::Discipline);
  variant.city = trimmed(VariantColumn::City);
  return read;
}

// Whether a row has a non-blank field past the header's: a comment beside the table,
// or a mistake; either way it is left out.
bool HasFieldPast(const CellRow& row, const Header& header) {
  // The minimum keeps the start within a row shorter than the header, which then has nothing past
  // it.
  return std::any_of(row.cells.begin() + std::ptrdiff_t(std::min(row.cells.size(), header.fields)), row.cells.end(),
                     [](const std::u16string& c) { return !TrimBlanks(c).empty(); });
}

}  // namespace

VariantsFile ReadVariantsRows(std::vector<CellRow> rows, char16_t separator) {
  VariantsFile file;
  std::optional<Header> header;
  std::vector<std::u16string> longer;
  bool first = true;
  for (CellRow& row : rows) {
    if (IsSkipped(row.cells)) continue;
    // Only the first row that is not skipped may be a header; names met further down are read as
    // data.
    if (first && NamesAColumn(row.cells)) {
      header = ReadHeader(row.cells, row.number, file);
      // Returns with no lines, but with the names and flags ReadHeader has filled in.
      if (!file.refusal.empty()) return file;
    } else if (header) {
      if (HasFieldPast(row, *header)) longer.push_back(PaddedNumber(row.number));
      file.lines.push_back(ReadUnderHeader(row, *header));
    } else {
      file.lines.push_back(ReadWithoutHeader(row, separator));
    }
    first = false;
  }
  if (!longer.empty()) {
    std::u16string numbers;
    for (const std::u16string& n : longer) numbers += (numbers.empty() ? u"" : u", ") + n;
    file.warnings.push_back((longer.size() == 1 ? u"в строке " : u"в строках ") + numbers +
                            u" больше полей, чем столбцов в заголовке: лишние пропущены");
  }
  return file;
}

VariantsFile ReadVariantsFile(std::string_view bytes) {
  // Must live until the fields are split: the lines collected below are views into its text.
  const DecodedText decoded = DecodeText(bytes);
  if (!decoded.refusal.empty()) {
    VariantsFile file;
    file.refusal = decoded.refusal;
    return file;
  }
  const std::u16string_view text = decoded.text;
  std::vector<std::pair<int, std::u16string_view>> lines;
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    // A last line without a newline ends at the end of the text. A newline at the very end starts
    // no further line.
    const std::size_t end = std::min(text.find(u'\n', start), text.size());
    std::u16string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counts comments and blank lines too, so that a number in a message is the one an editor
    // shows.
    ++number;
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    if (!IsComment(line)) lines.emplace_back(number, line);
  }
  std::vector<std::u16string_view> texts;
  for (const auto& [n, line] : lines) texts.push_back(line);
  const char16_t separator = GuessFieldSeparator(texts);
  std::vector<CellRow> rows;
  for (const auto& [n, line] : lines) rows.push_back({n, SplitFields(line, separator)});
  VariantsFile file = ReadVariantsRows(std::move(rows), separator);
  // Put in front of the warnings about columns, since a wrongly assumed encoding could explain
  // those.
  if (!decoded.warning.empty()) file.warnings.insert(file.warnings.begin(), decoded.warning);
  return file;
}

// An empty result means there is something to check: either column, answer or message, is enough.
std::u16string NothingToCheck(const VariantsFile& file) {
  if (file.hasAnswer || file.hasMessage) return {};
  if (!file.hasHeader) return u"в файле нет заголовка со столбцом «Ответ»: проверять нечего";
  return u"в файле нет столбца «Ответ»: проверять нечего; " + FoundColumns(file);
}

int VariantCount(const VariantsFile& file) {
  int n = 0;
  // The comparison adds 1 for a Good line and 0 for any other.
  for (const VariantsLine& line : file.lines) n += line.kind == VariantsLine::Good;
  return n;
}

}  // namespace rgr
