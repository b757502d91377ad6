/*
 * Collects a table in memory, one row per variant, and writes it out only on Save. The constructor
 * lays down the header and Add appends cells in the same order, so a column added to one must be
 * added to the other. The checked flag, fixed at construction, decides whether the six verdict
 * columns exist.
 */
#include "Summary.h"

#include <cmath>

#include "classwork/variants/ClassColumns.h"
#include "platform/QtText.h"
#include "platform/SaveFile.h"
#include "report/record/RecordTexts.h"
#include "CsvTable.h"
#include "HandOutFile.h"

namespace rgr {

namespace {

// The line, id and name stay in view as the rest scrolls.
constexpr int kFrozenColumns = 3;

// None leaves the switch for the shared return, which makes the cell empty.
QString BoxWord(RunBox::Kind kind) {
  switch (kind) {
    case RunBox::Kind::Message: return QStringLiteral("сообщение");
    case RunBox::Kind::Error: return QStringLiteral("ошибка");
    case RunBox::Kind::None: break;
  }
  return {};
}

SheetCell Cell(const QString& text) { return {text, std::nullopt}; }
SheetCell Cell(std::u16string_view text) { return Cell(Text(text)); }
SheetCell Count(long long n) { return {QString::number(n), double(n)}; }

SheetCell VerdictCell(const Verdict& verdict) {
  SheetCell cell = Cell(VerdictWord(verdict));
  cell.mark = VerdictMark(verdict);
  return cell;
}

// The text is written for any difference, but the number only for a finite one, since a numeric
// cell cannot hold infinity or NaN.
SheetCell DifferenceCell(const Verdict& verdict, char16_t separator) {
  SheetCell cell = Cell(DifferenceText(verdict.difference, separator));
  if (std::isfinite(verdict.difference)) cell.number = double(verdict.difference);
  return cell;
}

}  // namespace

SheetCell::Mark VerdictMark(const Verdict& verdict) {
  if (verdict.kind == Verdict::Right) return SheetCell::Mark::Good;
  return Unchecked(verdict) ? SheetCell::Mark::Doubt : SheetCell::Mark::Bad;
}

Summary::Summary(char16_t separator, bool checked) : separator_(separator), checked_(checked) {
  // The class file's columns under their titles in the one table of them.
  const auto column = [](VariantColumn c) { return Cell(ColumnOf(c).title); };
  QList<SheetCell> header{Cell(QStringLiteral("Строка")), column(VariantColumn::Id), column(VariantColumn::Name)};
  // Casting the index works only while the entries' columns are the first values of VariantColumn,
  // in entry order.
  for (int entry = 0; entry < EntryCount; ++entry) header << column(VariantColumn(entry));
  for (const char* title : {"Окно", "Текст окна", "Интеграл", "Проходов", "Точность на проходе"})
    header << Cell(QString::fromUtf8(title));
  if (checked_) {
    header << column(VariantColumn::Answer) << column(VariantColumn::Message);
    for (const char* title : {"Проверка", "Причина", "Ожидалось", "Относительная разница"})
      header << Cell(QString::fromUtf8(title));
  }
  rows_ << header;
}

void Summary::Add(const Variant& variant, const RunRecord& run, const Verdict* verdict) {
  // Texts are parsed with the mark of the run itself; separator_ serves only to choose the CSV
  // field separator in Save.
  const char16_t mark = run.separator;
  QList<SheetCell> row{Count(variant.line), NumberOrText(variant.id, mark), Cell(variant.name)};
  for (const std::u16string& entry : variant.entries) row << NumberOrText(entry, mark);
  SheetCell integral = Cell(run.integral);
  // Without a result text the number stays unset, so that integralValue is not shown as if it had
  // been found.
  if (!run.integral.empty()) integral.number = run.integralValue;
  // A foundPass of 0 or less gives an empty cell rather than a number that would sort among real
  // passes.
  row << Cell(BoxWord(run.box.kind)) << Cell(Outcome(run)) << integral << Count(qsizetype(run.passes.size()))
      << (run.foundPass > 0 ? Count(run.foundPass) : Cell(QString()));
  // A verdict passed to an unchecked summary is ignored, as the header has no columns for it.
  if (checked_ && verdict != nullptr) {
    // The difference is shown for these three kinds alone; any other verdict gets an empty cell.
    const bool numbers = verdict->kind == Verdict::Right || verdict->kind == Verdict::Wrong ||
                         verdict->kind == Verdict::Short;
    row << NumberOrText(variant.answer, mark) << Cell(variant.message) << VerdictCell(*verdict)
        << Cell(VerdictReason(*verdict, mark)) << NumberOrText(verdict->expected, mark)
        << (numbers ? DifferenceCell(*verdict, mark) : Cell(QString()));
  }
  rows_ << row;
}

void Summary::Save(const QString& path) const {
  // The extension is matched in any letter case, and every other name gets CSV.
  if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) return SaveXlsxTable(path, QStringLiteral("Сводка"), rows_, kFrozenColumns);
  SaveFile(path, CsvFile(rows_, CsvFieldSeparator(separator_)));
}

}  // namespace rgr
