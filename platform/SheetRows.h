// A sheet's rows of cells as a workbook's XML gives them, and what every format's
// reader shares: its sheets' names, each sheet's rows on asking. What a sheet may hold
// is counted as it is made, so that a few kilobytes of workbook cannot ask for more
// memory than a class could need: its cells, and its text in bytes, a shared string at
// each use and a repeated cell or row at each repeat.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "classwork/variants/VariantsFile.h"
#include "platform/WorkbookXml.h"

namespace rgr::workbook {

inline std::u16string_view Utf16(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

// The rows that hold a cell, in the order they come. Cells and rows past the last that
// holds something are never made, so a sheet that repeats an empty row a million times
// costs nothing.
class SheetRows {
 public:
  // What a cell's text is read against while it is read.
  const TextBudget& budget() const { return text_; }
  // The cell in `column` (from 0), standing `times` over: its text, or a formula whose
  // value was never stored.
  void Cell(std::size_t column, std::u16string_view text, std::size_t times = 1, bool unstoredFormula = false);
  // The row's cells as one row, numbered `number` (an int's end past it), or as `times`
  // rows numbered on from it.
  void EndRow(long long number, std::size_t times = 1);
  std::vector<CellRow> Take() { return std::move(rows_); }

 private:
  [[noreturn]] static void TooMany();

  std::vector<CellRow> rows_;
  std::vector<std::u16string> row_;
  std::vector<std::size_t> unstored_;
  std::size_t cells_ = 0, rowBytes_ = 0;
  TextBudget text_{u"в листе"};
};

// A workbook format's reading: the sheets' names at once, each sheet's rows on asking.
class SheetsReader {
 public:
  virtual ~SheetsReader() = default;
  const std::vector<std::u16string>& names() const { return names_; }
  // The rows of sheet `index`, each number cell written with `separator` as
  // SheetNumber.h writes it.
  virtual std::vector<CellRow> Rows(std::size_t index, char16_t separator) = 0;

 protected:
  void AddName(QStringView name);

 private:
  std::vector<std::u16string> names_;
  TextBudget namesText_{u"в книге"};
};

}  // namespace rgr::workbook
