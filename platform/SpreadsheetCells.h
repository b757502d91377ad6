// A workbook's sheet as rows of cells, read from the bytes of an .xlsx (Office Open
// XML) or .ods (OpenDocument) file as a spreadsheet saved it: what each cell holds, not
// what it displays. The variants reader takes the rows as it takes a text's lines.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "classwork/variants/VariantsFile.h"

namespace rgr {

struct SpreadsheetCells {
  std::vector<CellRow> rows;  // the rows that hold a cell, numbered as in the sheet
  std::u16string refusal;     // non-empty: no sheet could be read, and why
};

// `bytes` a ZIP archive. `sheet` names the sheet; empty, the first one. A number cell is
// written as SheetNumber.h writes it with `separator`; a text cell as its text, the runs
// of rich text joined and the paragraphs of an .ods cell a line each; the rest empty.
// Rows that hold nothing are left out, an .ods file's repeated rows and cells repeated.
// A damaged archive or XML, a missing sheet, or too many cells is refused.
SpreadsheetCells ReadSpreadsheetCells(const QByteArray& bytes, const QString& sheet, char16_t separator);

}  // namespace rgr
