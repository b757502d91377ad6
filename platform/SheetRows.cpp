/*
 * Gathers cells into `row_` until EndRow closes them into `rows_`, as many times as the row
 * repeats. Cells and text are counted before the copies are made, so an excessive repeat is
 * refused by throwing before it takes memory. `cells_` runs on over the whole sheet, while the
 * row's own state is cleared at each EndRow.
 */
#include "platform/SheetRows.h"

#include <QString>
#include <climits>

namespace rgr::workbook {

namespace {

// How many cells a sheet may give and how many sheets a workbook may have: far beyond
// a class's, and a spreadsheet's own most sheets.
constexpr std::size_t kMostCells = 2'000'000;
constexpr std::size_t kMostSheets = 10'000;

}  // namespace

void SheetRows::Cell(std::size_t column, std::u16string_view text, std::size_t times, bool unstoredFormula) {
  if (times == 0 || (text.empty() && !unstoredFormula)) return;
  // Adds the row's growth, the gap before `column` included: with 2 cells there, column 5 and
  // times 3 add 5 + 3 - 2 = 6. Columns must come in rising order, since the resize below would cut
  // off cells beyond `column`.
  if (column > kMostCells || times > kMostCells || (cells_ += column + times - row_.size()) > kMostCells) TooMany();
  text_.Spend(TextBytes(text.size()), times);
  rowBytes_ += TextBytes(text.size()) * times;
  row_.resize(column);
  row_.insert(row_.end(), times, std::u16string(text));
  if (unstoredFormula)
    for (std::size_t i = 0; i < times; ++i) unstored_.push_back(column + i);
}

void SheetRows::EndRow(long long number, std::size_t times) {
  if (!row_.empty() && times > 0) {
    // Cell has already counted the first copy. Dividing avoids an overflowing product: with
    // 1,999,000 cells counted and a row of 100, ten more copies fit.
    if (times - 1 > (kMostCells - cells_) / row_.size()) TooMany();
    cells_ += (times - 1) * row_.size();
    text_.Spend(rowBytes_, times - 1);
    for (std::size_t i = 0; i < times; ++i) {
      const int numbered = int(std::min<long long>(number + static_cast<long long>(i), INT_MAX));
      if (i + 1 < times)
        rows_.push_back({numbered, row_, unstored_});
      else
        rows_.push_back({numbered, std::move(row_), std::move(unstored_)});
    }
  }
  row_.clear();
  unstored_.clear();
  rowBytes_ = 0;
}

void SheetRows::TooMany() {
  throw Refused{u"в листе больше " + QString::number(kMostCells).toStdU16String() + u" ячеек: это не файл вариантов"};
}

void SheetsReader::AddName(QStringView name) {
  if (names_.size() == kMostSheets)
    throw Refused{u"в книге больше " + QString::number(kMostSheets).toStdU16String() + u" листов: это не файл вариантов"};
  // The string object's own size is charged too, so even empty names use up the budget.
  namesText_.Spend(sizeof(std::u16string) + TextBytes(std::size_t(name.size())));
  names_.push_back(name.toString().toStdU16String());
}

}  // namespace rgr::workbook
