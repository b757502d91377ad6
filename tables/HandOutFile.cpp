/*
 * Turns a class's variants into one of three file formats. Workbook and CSV share the same cell
 * table, built by Rows and passed to the matching writer; Moodle skips that table and hands the
 * raw entry texts to MoodleQuiz, which has to run each variant.
 */
#include "HandOutFile.h"

#include "CsvTable.h"
#include "MoodleQuiz.h"
#include "computation/Errors.h"
#include "platform/QtText.h"
#include "platform/SaveFile.h"
#include "texts/NumberTexts.h"

namespace rgr {

namespace {

// The variant's number stays in view beside the entries.
constexpr int kFrozenColumns = 1;

QList<QList<SheetCell>> Rows(const std::vector<EntryTexts>& variants, char16_t separator) {
  QList<SheetCell> header{{QStringLiteral("Вариант"), std::nullopt}};
  for (const Entry& entry : Entries) header << SheetCell{Text(entry.name), std::nullopt};
  QList<QList<SheetCell>> rows{header};
  for (std::size_t i = 0; i < variants.size(); ++i) {
    QList<SheetCell>& row = rows.emplace_back();
    row << SheetCell{QString::number(i + 1), double(i + 1)};
    for (const std::u16string& text : variants[i]) row << NumberOrText(text, separator);
  }
  return rows;
}

}  // namespace

SheetCell NumberOrText(const std::u16string& text, char16_t separator) {
  SheetCell cell{Text(text), std::nullopt};
  // Failing to parse is an ordinary case: the Error is swallowed, number stays unset and the cell
  // is written as text.
  try {
    cell.number = ParseReal(text, separator);
  } catch (const Error&) {
  }
  return cell;
}

void SaveHandOut(const QString& path, HandOutFormat format, const std::vector<EntryTexts>& variants, std::uint64_t seed,
                 char16_t separator) {
  switch (format) {
    case HandOutFormat::Workbook: return SaveXlsxTable(path, QStringLiteral("Варианты"), Rows(variants, separator), kFrozenColumns);
    case HandOutFormat::Csv: return SaveFile(path, CsvFile(Rows(variants, separator), CsvFieldSeparator(separator)));
    // The zero tolerance makes MoodleQuiz fall back to TenthDigitTolerance for each answer.
    case HandOutFormat::Moodle: return SaveFile(path, QByteArray::fromStdString(MoodleQuiz(variants, seed, separator, 0)));
  }
}

}  // namespace rgr
