/*
 * Gathers the table in memory: the constructor lays down the header row and each Add puts one row
 * after it. Csv turns the rows gathered so far into text and leaves them in place. Cells meet
 * their headings by position alone, so a column added to the header needs its cell at the same
 * spot in Add.
 */
#include "Summary.h"

#include "VariantResult.h"
#include "platform/QtText.h"
#include "report/CsvTable.h"

namespace rgr {

namespace {


QString BoxWord(RunBox::Kind kind) {
  switch (kind) {
    case RunBox::Kind::Message: return QStringLiteral("сообщение");
    case RunBox::Kind::Error: return QStringLiteral("ошибка");
    case RunBox::Kind::None: break;
  }
  return {};
}

}  // namespace

Summary::Summary(char16_t separator, bool checked) : separator_(separator), checked_(checked) {
  QStringList header{"Строка", "Вариант", "ФИО"};
  for (const Entry& entry : Entries) header << Text(entry.name);
  header << "Окно" << "Текст окна" << "Интеграл" << "Проходов" << "Точность на проходе";
  if (checked_) header << "Ответ" << "Сообщение" << "Проверка" << "Ожидалось" << "Относительная разница";
  rows_ << header;
}

void Summary::Add(const Variant& variant, const RunRecord& run, const Verdict* verdict) {
  QStringList row{QString::number(variant.line), Text(variant.id), Text(variant.name)};
  for (const std::u16string& entry : variant.entries) row << Text(entry);
  // A foundPass of 0 gives an empty cell, not "0".
  row << BoxWord(run.box.kind) << Outcome(run) << Text(run.integral) << QString::number(run.passes.size())
      << (run.foundPass > 0 ? QString::number(run.foundPass) : QString());
  if (checked_ && verdict != nullptr) {
    // Other kinds of verdict leave the difference cell empty, but the cell is still appended.
    const bool numbers =
        verdict->kind == Verdict::Right || verdict->kind == Verdict::Wrong || verdict->kind == Verdict::Short;
    row << Text(variant.answer) << Text(variant.message) << Text(VerdictWord(*verdict)) << Text(verdict->expected)
        << (numbers ? Text(DifferenceText(verdict->difference, separator_)) : QString());
  }
  rows_ << row;
}

QByteArray Summary::Csv() const { return CsvFile(rows_, CsvFieldSeparator(separator_)); }

}  // namespace rgr
