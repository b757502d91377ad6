// The sheets of an OpenDocument spreadsheet, its tables: the content part of an .ods, or
// a flat .fods file, which holds the same document whole. The tables are read in one
// pass through it as they are asked for, after one pass for their names.
#pragma once

#include <functional>
#include <memory>

#include "platform/SheetRows.h"

namespace rgr::workbook {

class OdsSheets final : public SheetsReader {
 public:
  // `open` opens the document's content afresh each time it is called.
  explicit OdsSheets(std::function<std::unique_ptr<XmlPart>()> open);
  std::vector<CellRow> Rows(std::size_t index, char16_t separator) override;

 private:
  std::function<std::unique_ptr<XmlPart>()> open_;
  std::unique_ptr<XmlPart> part_;  // the pass, past the tables before `next_`
  std::size_t next_ = 0;
};

}  // namespace rgr::workbook
