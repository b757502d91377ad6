#include "platform/VariantsSource.h"

#include "classwork/variants/DecimalMark.h"
#include "classwork/variants/TextDecoding.h"
#include "platform/SpreadsheetCells.h"

namespace rgr {

namespace {

VariantsFile ReadWith(std::string_view bytes, const QString& sheet, char16_t separator) {
  if (IsZipArchive(bytes)) {
    SpreadsheetCells cells =
        ReadSpreadsheetCells(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())), sheet, separator);
    if (!cells.refusal.empty()) {
      VariantsFile file;
      file.refusal = cells.refusal;
      return file;
    }
    return ReadVariantsRows(std::move(cells.rows), 0);
  }
  VariantsFile file = ReadVariantsFile(bytes);
  if (!sheet.isEmpty() && file.refusal.empty())
    file.warnings.push_back(u"файл — текст, а не книга .xlsx или .ods: лист «" + sheet.toStdU16String() +
                            u"» не выбирается");
  return file;
}

}  // namespace

VariantsFile ReadVariantsSource(std::string_view bytes, const QString& sheet, char16_t usual, char16_t forced) {
  VariantsFile file = ReadWith(bytes, sheet, forced != 0 ? forced : usual);
  const char16_t mark = forced != 0 ? forced : FileDecimalMark(file, usual);
  // A workbook's number cells are written with the mark asked for: read again with the file's.
  if (mark != usual && forced == 0 && IsZipArchive(bytes)) file = ReadWith(bytes, sheet, mark);
  file.decimalMark = mark;
  return file;
}

}  // namespace rgr
