// A workbook's sheets as rows of cells, read from the bytes of an .xlsx (Office Open
// XML), an .ods or a flat .fods (OpenDocument) file as a spreadsheet saved it: what each
// cell holds, not what it displays. The variants reader takes the rows as it takes a
// text's lines.
#pragma once

#include <QByteArray>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "classwork/variants/VariantsFile.h"

namespace rgr {

namespace workbook {
class Archive;
class SheetsReader;
}  // namespace workbook

// Whether `bytes` are a flat OpenDocument spreadsheet: an XML document (after a byte
// order mark, a declaration) whose root says it is one.
bool IsFlatSpreadsheet(std::string_view bytes);

class Workbook {
 public:
  // `bytes` a ZIP archive or a flat spreadsheet, kept as long as this.
  explicit Workbook(const QByteArray& bytes);
  ~Workbook();

  // Non-empty: the workbook cannot be read, or no further, and why: not a workbook, a
  // damaged archive or XML, no sheet, or more cells or text than a class could hold.
  const std::u16string& refusal() const { return refusal_; }
  // Every sheet's name, in order.
  const std::vector<std::u16string>& sheets() const;

  // The rows of sheet `index` that hold a cell, numbered as in the sheet. A number cell
  // is written as SheetNumber.h writes it with `separator`; a text cell as its text, the
  // runs of rich text joined and the paragraphs of an OpenDocument cell a line each; a
  // formula cell as its stored value, or, where none was stored, as empty with its
  // index in formulasWithoutValue; the rest empty. An OpenDocument sheet's repeated rows
  // and cells are repeated. Nothing, once refused.
  std::vector<CellRow> Rows(std::size_t index, char16_t separator);

 private:
  QByteArray bytes_;
  qint64 read_ = 0;  // the XML read from its parts in all
  std::unique_ptr<workbook::Archive> archive_;
  std::unique_ptr<workbook::SheetsReader> reader_;
  std::u16string refusal_;
};

}  // namespace rgr
