#include "ReportContent.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "report/Report.h"
#include "ReportFormulas.h"
#include "report/style/ReportStyle.h"
#include "ReportPlots.h"
#include "platform/QtText.h"
#include "report/record/RecordTexts.h"
#include "run/RunRecord.h"
#include "run/WindowShape.h"
#include "TableShape.h"

namespace rgr {

namespace {

QString OrDash(const std::u16string& s) { return s.empty() ? QStringLiteral("—") : Text(s); }

// Numbers the sections, tables and figures in the order they are added.
class ContentBuilder {
 public:
  explicit ContentBuilder(std::vector<ReportBlock>& blocks) : blocks_(blocks) {}

  void Section(const QString& title) {
    blocks_.emplace_back(std::in_place_type<ReportHeading>, QString::number(++sections_) + ' ' + title);
  }
  void Paragraph(const QString& text, bool keepWithNext = false) {
    blocks_.emplace_back(std::in_place_type<ReportParagraph>, text, keepWithNext);
  }
  void Formula(Math math) { blocks_.emplace_back(std::in_place_type<ReportFormula>, ++formulas_, std::move(math)); }
  int NextTable() const { return tables_ + 1; }
  int NextFigure() const { return figures_ + 1; }
  void Table(const QString& title, QStringList header, QList<QStringList> rows) {
    blocks_.emplace_back(std::in_place_type<ReportTable>, ++tables_, title, std::move(header), std::move(rows));
  }
  void Figure(const QString& title, Drawing draw) {
    blocks_.emplace_back(std::in_place_type<ReportFigure>, ++figures_, title, std::move(draw));
  }

 private:
  std::vector<ReportBlock>& blocks_;
  int sections_ = 0, tables_ = 0, figures_ = 0, formulas_ = 0;
};

// Why a table the run made has no cells, or nothing.
QString EmptyTableReason(const RunRecord& run) {
  if (!run.table) return {};
  if (run.table->N <= 0)
    return QStringLiteral("Таблица значений функции пуста: число значений аргумента N = %1.").arg(Text(run.texts[kN]));
  if (run.table->CountA <= 0)
    return QStringLiteral("Таблица значений функции пуста: конечное значение параметра Ak = %1 меньше начального An = %2.")
        .arg(Text(run.texts[kAk]), Text(run.texts[kAn]));
  return {};
}

// "Погрешность Eps=" as a table's row names it.
QString Quantity(const Entry& entry) {
  QString text = Text(entry.label);
  if (text.endsWith('=')) text.chop(1);
  return text;
}

}  // namespace

QString ReportFormula::Number() const { return QStringLiteral("(%1)").arg(number); }
QString ReportTable::Caption() const { return QStringLiteral("Таблица %1 — %2").arg(number).arg(title); }
QString ReportTable::Continued() const { return QStringLiteral("Продолжение таблицы %1").arg(number); }
QString ReportFigure::Caption() const { return QStringLiteral("Рисунок %1 — %2").arg(number).arg(title); }

QStringList ReportContent::Head() const {
  QStringList lines{student.organisation, student.department, student.discipline};
  lines.removeAll(QString());
  return lines;
}

QString ReportContent::Foot() const {
  const QString year = when.toString(QStringLiteral("yyyy"));
  return student.city.isEmpty() ? year : student.city + ' ' + year;
}

QList<std::pair<QString, QString>> ReportContent::StudentFields() const {
  return {{QStringLiteral("Выполнил(а)"), student.author},
          {QStringLiteral("Группа"), student.group},
          {QStringLiteral("Вариант"), student.variant},
          {QStringLiteral("Проверил(а)"), student.checker}};
}

QList<std::pair<QString, int>> ReportContent::Contents(const QList<int>& headingPages, int pages) const {
  QList<std::pair<QString, int>> entries{{Introduction(), 3}};
  for (const ReportBlock& block : blocks)
    if (const auto* h = std::get_if<ReportHeading>(&block))
      entries.append({h->text, headingPages.value(entries.size() - 1) + 2});
  entries.append({Conclusion(), pages + 3});
  return entries;
}

namespace {
// Lines of `text` at `points` across the text's width, set single, as a word processor
// sets them: 1.15 of the size each.
double Height(const QString& text, double points) {
  return std::max(1.0, std::ceil(TextWidth(text, points) / page::kBodyWidth)) * page::kSingleLine * points;
}
}  // namespace

double ReportContent::KindGap() const {
  double head = 0;
  for (const QString& line : Head()) head += Height(line, page::kTextPoints);
  return std::max(page::kTitleKindTop - head, page::kTitleTitleGap);
}

double ReportContent::FootGap() const {
  using namespace page;
  double above = KindGap() + Height(kind, kTitleKindPoints) + kTitleTitleGap + Height(title, kTitlePoints) + kTitleBlockGap;
  for (const QString& line : Head()) above += Height(line, kTextPoints);
  for (const auto& field : StudentFields())
    above += std::max(1.0, std::ceil(TextWidth(field.second, kTextPoints) /
                                     (kBodyWidth * kTitleBlockShare - kTitleLabelWidth - 2 * kCellPadding))) *
                 kSingleLine * kTextPoints +
             2 * kCellPadding;
  // Two lines short of the last: a word processor's rules and rows come out a little
  // higher than measured here, and a foot pushed over would leave a page of its own.
  return std::max(kBodyHeight - above - 3 * Height(Foot(), kTextPoints), 0.0);
}

ReportContent ContentOf(const ReportParts& parts) {
  const RunRecord& run = parts.run;
  ReportContent content;
  content.kind = QStringLiteral("Отчёт о расчётно-графической работе");
  content.title = QStringLiteral("Вычисление таблицы значений функции");
  content.student = parts.student;
  content.when = QDateTime::fromMSecsSinceEpoch(run.WhenMs());
  content.program = QStringLiteral("rgr " RGR_VERSION);
  ContentBuilder b(content.blocks);

  b.Section(QStringLiteral("Постановка задачи"));
  b.Paragraph(QStringLiteral(
      "Интеграл (1) вычисляется методом трапеций: число отрезков удваивается, пока две "
      "последовательные оценки не станут отличаться меньше чем на Eps или не будет сделано Km проходов."));
  b.Formula(IntegralFormula());
  b.Paragraph(QStringLiteral(
      "С найденным значением интеграла b табулируется функция (2) при N значениях аргумента x, начиная с Xn "
      "с шагом Dx, и при значениях параметра a от An до Ak с шагом Da."));
  b.Formula(FunctionFormula());

  b.Section(QStringLiteral("Исходные данные"));
  b.Paragraph(QStringLiteral("Значения полей окна, как их прочитал запуск, приведены в таблице %1.").arg(b.NextTable()));
  QList<QStringList> entries;
  for (std::size_t i = 0; i < run.texts.size(); ++i) entries << QStringList{Quantity(Entries[i]), Text(run.texts[i])};
  b.Table(QStringLiteral("Исходные данные"), {QStringLiteral("Величина"), QStringLiteral("Значение")}, entries);

  b.Section(QStringLiteral("Результаты"));
  b.Paragraph(QStringLiteral("Расчёт выполнен %1 в %2 программой %3.")
                  .arg(content.when.toString(QStringLiteral("dd.MM.yyyy")), content.when.toString(QStringLiteral("HH:mm")),
                       content.program));
  b.Paragraph(WithMeanings(Text(EndingText(run))));
  b.Paragraph(QStringLiteral("Сообщение программы: ") + WithMeanings(OrDash(run.box.text)));
  b.Paragraph(QStringLiteral("Интеграл: ") + OrDash(run.integral));

  b.Section(QStringLiteral("Проходы интеграла"));
  b.Paragraph(ExactText(&run));
  if (run.passes.empty()) {
    b.Paragraph(QStringLiteral("Проходов не было."));
  } else {
    QString lead = QStringLiteral("Оценки интеграла по проходам приведены в таблице %1, разности и погрешности — на рисунке %2.")
                       .arg(b.NextTable())
                       .arg(b.NextFigure());
    if (run.foundPass > 0) lead += QStringLiteral(" Знаком ✓ отмечен проход, на котором достигнута точность Eps.");
    b.Paragraph(lead);
    const int passes = b.NextTable();
    b.Table(QStringLiteral("Проходы интеграла"), PassHeaders(), PassRows(run));
    if (const QString note = RoundOffNote(run); !note.isEmpty()) b.Paragraph(note + ' ' + RoundOffWhy());
    b.Paragraph(QStringLiteral("Столбцы таблицы %1:").arg(passes), true);
    const QStringList headers = PassHeaders(), tips = PassHeaderTips();
    for (qsizetype i = 0; i < headers.size(); ++i) {
      QString tip = tips[i];
      // The mark is told of only where a pass bears it.
      if (run.foundPass == 0 && tip.contains(QStringLiteral("; ✓"))) tip = tip.section(QStringLiteral("; ✓"), 0, 0) + '.';
      // A sentence's capital after the dash, but not a quantity's name ("I_k", "R").
      if (tip.size() > 1 && tip[0].script() == QChar::Script_Cyrillic && tip[1].isLower()) tip[0] = tip[0].toLower();
      b.Paragraph(QStringLiteral("«%1» — %2").arg(headers[i], tip));
    }
    b.Figure(QStringLiteral("Разности оценок и погрешности по проходам"), PassesPlot(run));
  }

  b.Section(QStringLiteral("Таблица значений функции"));
  // All the run computed, though the window's grid holds fewer rows.
  QList<QStringList> grid = GridRows(run, RecordedGridSize(run), true);
  if (const QString empty = EmptyTableReason(run); !empty.isEmpty()) {
    b.Paragraph(empty);
  } else if (grid.isEmpty()) {
    b.Paragraph(QStringLiteral("Запуск не дошёл до таблицы."));
  } else {
    const QStringList header = grid.takeFirst();
    QString lead = QStringLiteral("Значения функции, вычисленные запуском, приведены в таблице %1.").arg(b.NextTable());
    if (constexpr int shown = GridSize - 1; grid.size() > shown)
      lead += QStringLiteral(" Значений аргумента в ней %1, а сетка окна показывает из них %2: до X[%2].")
                  .arg(grid.size())
                  .arg(shown);
    b.Paragraph(lead);
    b.Table(QStringLiteral("Значения функции y(x, a, b)"), header, grid);
  }

  b.Section(QStringLiteral("График функции"));
  const bool drawn = std::any_of(run.curves.begin(), run.curves.end(), [](const RunRecord::Curve& c) {
    for (std::size_t p = 0; p < c.xs.size(); ++p)
      if (std::isfinite(c.xs[p]) && std::isfinite(c.ys[p])) return true;
    return false;
  });
  if (run.curves.empty()) {
    b.Paragraph(QStringLiteral("Запуск не построил ни одной кривой."));
  } else if (!drawn) {
    b.Paragraph(QStringLiteral("Ни на одной кривой запуска нет точки с конечными x и y: графика нет."));
  } else {
    b.Paragraph(QStringLiteral("Кривые, построенные запуском, показаны на рисунке %1.").arg(b.NextFigure()));
    b.Figure(QStringLiteral("График функции y(x, a, b) при значениях параметра A"), FunctionPlot(run));
  }
  return content;
}

}  // namespace rgr
