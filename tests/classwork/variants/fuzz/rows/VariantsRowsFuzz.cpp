// Feeds arbitrary rows of cells to the reader of a class's rows, as a text's records or a
// sheet's rows come to it: 0x00 ends a cell, 0x01 a row, 0x02 marks the cell a formula
// saved without its value, 0x03 leaves a row number out as a sheet's empty row; the bytes
// from 0x80 are a column's name, a comment's "#", a total's "Итого" or a blank, the rest
// themselves; the first byte picks the separator the rows were split with, none for a
// sheet. Besides crashes, undefined behaviour and hangs it checks that a refused file has
// no lines; that every line is one of the rows, in their order, told by its number; that
// a variant's texts are trimmed; that only a header gives columns; and that without one a
// variant holds its row's cells as they stand.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "classwork/variants/ColumnNames.h"
#include "classwork/variants/Fields.h"
#include "classwork/variants/PaddedNumber.h"
#include "classwork/variants/VariantsFile.h"

namespace {

constexpr char16_t kSeparators[] = {0, u';', u'\t', u','};

std::u16string Word(std::uint8_t byte) {
  const int index = byte - 0x80;
  if (index < rgr::kVariantColumns) return std::u16string(rgr::ColumnTitle(rgr::VariantColumn(index)));
  switch (index - rgr::kVariantColumns) {
    case 0: return u"#";
    case 1: return u"Итого";
    case 2: return u" ";
    default: return std::u16string(1, char16_t(byte));
  }
}

std::vector<rgr::CellRow> Rows(const std::uint8_t* data, std::size_t size) {
  std::vector<rgr::CellRow> rows(1);
  rows.back().number = 1;
  rows.back().cells.emplace_back();
  for (std::size_t i = 0; i < size; ++i) {
    rgr::CellRow& row = rows.back();
    switch (data[i]) {
      case 0x00: row.cells.emplace_back(); break;
      case 0x01: rows.push_back({row.number + 1, {u""}, {}}); break;
      case 0x02:
        row.formulasWithoutValue.push_back(row.cells.size() - 1);
        row.cells.back().clear();
        break;
      case 0x03: ++row.number; break;
      default: row.cells.back() += data[i] >= 0x80 ? Word(data[i]) : std::u16string(1, char16_t(data[i]));
    }
  }
  return rows;
}

bool Trimmed(const std::u16string& text) { return rgr::TrimBlanks(text).size() == text.size(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<rgr::CellRow> rows = Rows(data + 1, size - 1);
  std::map<int, std::vector<std::u16string>> cells;  // each row's, by its number
  for (const rgr::CellRow& row : rows) cells[row.number] = row.cells;
  const rgr::VariantsFile file = rgr::ReadVariantsRows(std::move(rows), kSeparators[data[0] % 4]);
  if (!file.refusal.empty() && !file.lines.empty()) std::abort();
  if (!file.hasHeader && (file.hasId || file.hasName || file.hasAnswer || file.hasMessage || !file.headerNames.empty()))
    std::abort();
  int previous = 0;
  for (const rgr::VariantsLine& line : file.lines) {
    int number = line.variant.line;
    if (line.kind == rgr::VariantsLine::Bad) {
      const std::size_t colon = line.problem.find(u':');
      number = 0;
      for (const auto& [n, row] : cells)
        if (line.problem.substr(0, colon) == u"строка " + rgr::PaddedNumber(n)) number = n;
    }
    if (number <= previous || !cells.contains(number)) std::abort();
    previous = number;
    if (line.kind == rgr::VariantsLine::Bad) continue;
    const rgr::Variant& v = line.variant;
    for (const std::u16string* text : {&v.id, &v.name, &v.group, &v.checker, &v.answer, &v.message, &v.organisation,
                                       &v.department, &v.discipline, &v.city})
      if (!Trimmed(*text)) std::abort();
    if (!file.hasHeader && std::vector(v.entries.begin(), v.entries.end()) != cells[number]) std::abort();
  }
  return 0;
}
