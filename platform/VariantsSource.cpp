#include "platform/VariantsSource.h"

#include <algorithm>
#include <optional>

#include "classwork/variants/DecimalMark.h"
#include "classwork/variants/TextDecoding.h"
#include "platform/QtText.h"
#include "platform/SpreadsheetCells.h"
#include "texts/Quoted.h"

namespace rgr {

namespace {

bool IsWorkbook(std::string_view bytes) { return IsZipArchive(bytes) || IsFlatSpreadsheet(bytes); }

VariantsFile Refused(std::u16string why) {
  VariantsFile file;
  file.refusal = std::move(why);
  return file;
}

std::u16string Listed(const std::vector<std::u16string>& names) {
  std::u16string listed;
  for (const std::u16string& name : names) listed += (listed.empty() ? u"" : u", ") + Quoted(name);
  return listed;
}

// The sheet named `sheet`, or else one whose name differs only in case or in blanks
// around it.
std::optional<std::size_t> Named(const std::vector<std::u16string>& names, const QString& sheet) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (Text(names[i]) == sheet) return i;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (Text(names[i]).trimmed().compare(sheet.trimmed(), Qt::CaseInsensitive) == 0) return i;
  return std::nullopt;
}

VariantsFile SheetVariants(Workbook& book, std::size_t index, char16_t separator) {
  std::vector<CellRow> rows = book.Rows(index, separator);
  return book.refusal().empty() ? ReadVariantsRows(std::move(rows), 0) : Refused(book.refusal());
}

// `sheet` named, that one; else the first that holds a class, or a one-sheet book's
// only sheet whatever it holds.
VariantsFile ReadWorkbook(std::string_view bytes, const QString& sheet, char16_t separator) {
  Workbook book(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
  if (!book.refusal().empty()) return Refused(book.refusal());
  const std::vector<std::u16string>& names = book.sheets();
  std::optional<std::size_t> read;
  if (!sheet.isEmpty())
    read = Named(names, sheet);
  else if (names.size() == 1)
    read = 0;
  VariantsFile file;
  if (read) {
    file = SheetVariants(book, *read, separator);
  } else if (!sheet.isEmpty()) {
    file = Refused(u"в книге нет листа " + Quoted(sheet.toStdU16String()) + u"; в ней листы " + Listed(names));
  } else {
    std::u16string refusedSheet;  // the first refusal a sheet gave of its own
    for (std::size_t i = 0; i < names.size() && !read && book.refusal().empty(); ++i) {
      file = SheetVariants(book, i, separator);
      if (file.refusal.empty() && VariantCount(file) > 0)
        read = i;
      else if (refusedSheet.empty() && !file.refusal.empty())
        refusedSheet = u"; лист " + Quoted(names[i]) + u": " + file.refusal;
    }
    if (!read && book.refusal().empty())
      file = Refused(u"ни в одном листе книги нет вариантов; в ней листы " + Listed(names) + refusedSheet);
  }
  file.sheets = names;
  if (read) file.sheet = names[*read];
  return file;
}

VariantsFile ReadWith(std::string_view bytes, const QString& sheet, char16_t separator) {
  if (IsWorkbook(bytes)) return ReadWorkbook(bytes, sheet, separator);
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
  // A workbook's number cells are written with the mark asked for: read again with the
  // file's, from the sheet found.
  if (mark != usual && forced == 0 && IsWorkbook(bytes))
    file = ReadWith(bytes, file.sheet.empty() ? sheet : Text(file.sheet), mark);
  file.decimalMark = mark;
  // The teacher learns which sheet was read where it is not the first.
  if (sheet.isEmpty() && !file.sheet.empty() && file.sheet != file.sheets.front()) {
    const auto found = std::find(file.sheets.begin(), file.sheets.end(), file.sheet);
    file.warnings.insert(file.warnings.begin(), u"варианты прочитаны с листа " + Quoted(file.sheet) + u": " +
                                                    (found - file.sheets.begin() == 1 ? u"на листе " : u"на листах ") +
                                                    Listed({file.sheets.begin(), found}) + u" их нет");
  }
  return file;
}

}  // namespace rgr
