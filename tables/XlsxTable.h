// A table as an .xlsx workbook, for a spreadsheet to open with a double click: numbers
// as numbers, texts as strings whatever they begin with ("=HYPERLINK(…)" is no formula
// there), the header row bold and frozen with the first columns beside it, each
// column as wide as its content, and cells marked good, bad or in doubt coloured. Its
// XML is written here and packed by QuaZip: Debian's libxlsxwriter carries a zip
// library of its own under the same names as QuaZip's, and the two cannot share a
// program.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace rgr {

struct SheetCell {
  enum class Mark { None, Good, Bad, Doubt };
  // The fill of each mark, as spreadsheets colour good, bad and neutral cells (RGB).
  static constexpr unsigned kFills[] = {0, 0xC6EFCE, 0xFFC7CE, 0xFFEB9C};
  QString text;
  std::optional<double> number;  // written as this number where set
  Mark mark = Mark::None;
};

// The workbook's bytes, its one sheet named `sheet`, the first row the header,
// `frozenColumns` kept in view beside it; empty if it could not be packed.
QByteArray XlsxTable(const QString& sheet, const QList<QList<SheetCell>>& rows, int frozenColumns);

// The workbook into `path`, whole or not at all; throws SaveError.
void SaveXlsxTable(const QString& path, const QString& sheet, const QList<QList<SheetCell>>& rows, int frozenColumns);

}  // namespace rgr
