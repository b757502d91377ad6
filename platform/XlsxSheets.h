// The sheets of an Office Open XML workbook (.xlsx): the names its workbook part gives,
// each sheet's part found by its relationship, text cells through the shared strings.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/SheetRows.h"

namespace rgr::workbook {

class XlsxSheets final : public SheetsReader {
 public:
  // Reads the names; `zip` stays open as long as this.
  explicit XlsxSheets(Archive& zip);
  std::vector<CellRow> Rows(std::size_t index, char16_t separator) override;

 private:
  void ReadSharedStrings();
  void ReadCell(XmlPart& part, std::size_t column, char16_t separator, SheetRows& rows) const;

  Archive& zip_;
  std::vector<QString> paths_;  // each sheet's part; empty where none is found
  QString stringsPath_;
  std::optional<std::vector<std::u16string>> shared_;  // read with the first sheet
};

}  // namespace rgr::workbook
