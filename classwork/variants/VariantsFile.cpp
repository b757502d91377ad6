#include "classwork/variants/VariantsFile.h"

#include <algorithm>
#include <optional>

#include "classwork/variants/ColumnNames.h"
#include "classwork/variants/PaddedNumber.h"
#include "classwork/variants/Fields.h"
#include "classwork/variants/TextDecoding.h"
#include "texts/Quoted.h"

namespace rgr {

namespace {

struct Header {
  std::array<std::optional<std::size_t>, kVariantColumns> field;  // each column's field
  std::size_t fields = 0;  // as many as the header line has, its empty ones too
  std::size_t needed = 0;  // up to its last known column
};

bool IsSkipped(std::u16string_view line) {
  const std::u16string_view text = TrimBlanks(line);
  return text.empty() || text.front() == u'#';
}

bool NamesAColumn(const std::vector<std::u16string>& fields) {
  return std::any_of(fields.begin(), fields.end(),
                     [](const std::u16string& field) { return ColumnNamed(field).has_value(); });
}


std::u16string Listed(const std::vector<std::u16string>& items) {
  std::u16string list;
  for (const std::u16string& item : items) list += (list.empty() ? u"" : u", ") + Quoted(item);
  return list;
}

// Fills the file's refusal when a column is missing or named twice.
Header ReadHeader(const std::vector<std::u16string>& fields, int number, VariantsFile& file) {
  Header header;
  header.fields = fields.size();
  std::vector<std::u16string> unknown, twice, missing;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::u16string_view name = TrimBlanks(fields[i]);
    if (name.empty()) continue;  // a spreadsheet's trailing separators
    const std::optional<VariantColumn> column = ColumnNamed(name);
    if (!column) {
      unknown.emplace_back(name);
      continue;
    }
    std::optional<std::size_t>& field = header.field[std::size_t(*column)];
    if (field) twice.emplace_back(ColumnTitle(*column));
    field = i;
    header.needed = i + 1;
  }
  for (int column = 0; column < EntryCount; ++column)
    if (!header.field[column]) missing.emplace_back(ColumnTitle(VariantColumn(column)));
  std::u16string refusal;
  if (!missing.empty()) refusal = u"нет столбцов: " + Listed(missing);
  if (!twice.empty()) refusal += (refusal.empty() ? u"" : u"; ") + (u"дважды названы столбцы: " + Listed(twice));
  if (!refusal.empty()) file.refusal = u"заголовок в строке " + PaddedNumber(number) + u": " + refusal;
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

VariantsLine ReadWithoutHeader(std::vector<std::u16string>& fields, int number) {
  if (fields.size() != std::size_t(EntryCount))
    return BadLine(number, u"нужно 10 полей через «;» или табуляцию, а их " + PaddedNumber(fields.size()));
  VariantsLine read;
  read.variant.line = number;
  std::move(fields.begin(), fields.end(), read.variant.entries.begin());
  return read;
}

VariantsLine ReadUnderHeader(std::vector<std::u16string>& fields, int number, const Header& header) {
  // Fields past the header's are a spreadsheet's trailing separators, or a mistake.
  std::size_t written = fields.size();
  while (written > header.fields && TrimBlanks(fields[written - 1]).empty()) --written;
  if (written < header.needed || written > header.fields)
    return BadLine(number, u"столбцов в заголовке " + PaddedNumber(header.fields) + u", а в строке " +
                               PaddedNumber(written));
  VariantsLine read;
  Variant& variant = read.variant;
  variant.line = number;
  for (int column = 0; column < EntryCount; ++column)
    variant.entries[column] = std::move(fields[*header.field[column]]);
  auto trimmed = [&](VariantColumn column) {
    const std::optional<std::size_t>& field = header.field[std::size_t(column)];
    return field ? std::u16string(TrimBlanks(fields[*field])) : std::u16string();
  };
  variant.id = trimmed(VariantColumn::Id);
  variant.name = trimmed(VariantColumn::Name);
  variant.answer = trimmed(VariantColumn::Answer);
  variant.message = trimmed(VariantColumn::Message);
  return read;
}

}  // namespace

VariantsFile ReadVariantsFile(std::string_view bytes) {
  VariantsFile file;
  const DecodedText decoded = DecodeText(bytes);
  if (!decoded.refusal.empty()) {
    file.refusal = decoded.refusal;
    return file;
  }
  const std::u16string_view text = decoded.text;
  std::optional<Header> header;
  bool first = true;
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(u'\n', start), text.size());
    std::u16string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    if (IsSkipped(line)) continue;
    std::vector<std::u16string> fields = SplitFields(line);
    // A spreadsheet's empty row comes out as its separators alone.
    if (std::all_of(fields.begin(), fields.end(), [](const std::u16string& f) { return TrimBlanks(f).empty(); }))
      continue;
    if (first && NamesAColumn(fields)) {
      header = ReadHeader(fields, number, file);
      if (!file.refusal.empty()) return file;
    } else {
      file.lines.push_back(header ? ReadUnderHeader(fields, number, *header) : ReadWithoutHeader(fields, number));
    }
    first = false;
  }
  return file;
}

}  // namespace rgr
