/*
 * Turns the record of one run into the sequence of blocks that each report format is then written
 * from. ContentOf copies the title-page data, then appends the sections in reading order through a
 * builder that gives out numbers as blocks are added, so a sentence that cites a table or figure
 * has to be composed before that block goes in. What the run did picks the wording: a section
 * without data gets a sentence in place of its table or figure. The figures keep a reference to
 * the record, which must outlive the content.
 */
#include "ReportContent.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "ReportParts.h"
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
  void Paragraph(TextRuns runs, bool keepWithNext = false) {
    blocks_.emplace_back(std::in_place_type<ReportParagraph>, std::move(runs), true, keepWithNext);
  }
  // The prose's own sentences, their mathematics marked (TextRuns.h).
  void Prose(const QString& marked) { Paragraph(MarkedRuns(marked)); }
  // What a run wrote, as it stands.
  void Plain(const QString& text, bool keepWithNext = false) { Paragraph(PlainRuns(text), keepWithNext); }
  // The symbols of the formula just above, named.
  void Where(const QString& marked) {
    blocks_.emplace_back(std::in_place_type<ReportParagraph>, MarkedRuns(QStringLiteral("где ") + marked), false);
  }
  void Formula(Math math) { blocks_.emplace_back(std::in_place_type<ReportFormula>, ++formulas_, std::move(math)); }
  // The number the coming Table() call will take, without taking it. After that call the answer is
  // one higher, so a number needed later is saved first.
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

// Why a table the run made has no cells, or nothing; the entries as typed.
TextRuns EmptyTableReason(const RunRecord& run) {
  // With no table at all the answer is empty and the caller looks at the grid instead. N is tested
  // before CountA, so when neither is positive only N is named. The typed texts go in as plain
  // runs, so a $ in one is not taken for a mark of mathematics.
  if (!run.table) return {};
  const QString empty = QStringLiteral("Таблица значений функции пуста: ");
  if (run.table->N <= 0)
    return MarkedRuns(empty + QStringLiteral("число значений аргумента $N$ = ")) + PlainRuns(Text(run.texts[kN]) + '.');
  if (run.table->CountA <= 0)
    return MarkedRuns(empty + QStringLiteral("конечное значение параметра $Ak$ = ")) + PlainRuns(Text(run.texts[kAk])) +
           MarkedRuns(QStringLiteral(" меньше начального $An$ = ")) + PlainRuns(Text(run.texts[kAn]) + '.');
  return {};
}

// "Погрешность Eps=" as a table's row names it.
QString Quantity(const Entry& entry) {
  QString text = Text(entry.label);
  if (text.endsWith('=')) text.chop(1);
  return text;
}

// A run's own sentence with the entries' names in it italic, as the prose sets them;
// what it quotes (a field's label, a message and its meaning) stays as the window shows it.
TextRuns WithNamesItalic(const QString& sentence) {
  // The pattern is built once, on the first call. Its first alternative takes a whole «…»
  // quotation, with quotations one level deep inside it, before the names are tried there; \b on
  // both sides keeps a short name from matching within a longer word. The names are joined
  // unescaped, so none may hold a character special to regular expressions.
  static const QRegularExpression quotedOrName = [] {
    QStringList names;
    for (const Entry& entry : Entries) names << Text(entry.name);
    return QRegularExpression(QStringLiteral("«[^«»]*(?:«[^«»]*»[^«»]*)*»|\\b(?:%1)\\b").arg(names.join('|')));
  }();
  TextRuns runs;
  qsizetype at = 0;
  for (QRegularExpressionMatchIterator it = quotedOrName.globalMatch(sentence); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // A quotation is passed over without moving `at`, so it goes out with the next plain stretch.
    // With Eps among the names, "«Eps» Eps" has its first match skipped, and the second, at 6,
    // gives the plain run "«Eps» " and then the italic "Eps".
    if (m.captured().startsWith(u'«')) continue;
    runs += PlainRuns(sentence.mid(at, m.capturedStart() - at));
    runs.append({m.captured(), true});
    at = m.capturedEnd();
  }
  return runs + PlainRuns(sentence.mid(at));
}

}  // namespace

QString ReportFormula::Number() const { return QStringLiteral("(%1)").arg(number); }
TextRuns ReportTable::CaptionRuns() const { return MarkedRuns(QStringLiteral("Таблица %1 — %2").arg(number).arg(title)); }
QString ReportTable::Caption() const { return TextOf(CaptionRuns()); }
QString ReportTable::Continued() const { return QStringLiteral("Продолжение таблицы %1").arg(number); }
TextRuns ReportFigure::CaptionRuns() const { return MarkedRuns(QStringLiteral("Рисунок %1 — %2").arg(number).arg(title)); }
QString ReportFigure::Caption() const { return TextOf(CaptionRuns()); }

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
  // Title page 1, contents 2, introduction 3. The PDF has neither of the last two, so its page
  // numbers grow by 2: a heading on PDF page 2 stands on 4, and with 5 PDF pages the conclusion is
  // on 5 + 3 = 8.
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
  // A whole number of lines by total width, at least one even for an empty text: 1.2 body widths
  // make 2 lines. Where the words break is not considered.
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
  // While the head is short, its lines and KindGap() add up to kTitleKindTop, so the foot stays in
  // place however many of the head's lines are given.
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
  // The formula numbers in the prose are written by hand: (1) and (2) hold only while these are
  // the first two Formula() calls, in this order.
  b.Prose(QStringLiteral(
      "Интеграл (1) вычисляется методом трапеций: число отрезков удваивается, пока две "
      "последовательные оценки не станут отличаться меньше чем на $Eps$ или не будет сделано $Km$ проходов."));
  b.Formula(IntegralFormula());
  b.Where(QStringLiteral("$b$ — значение интеграла; $C$, $D$ — нижний и верхний пределы интегрирования; "
                         "$x$ — переменная интегрирования; $e$ — основание натуральных логарифмов."));
  b.Prose(QStringLiteral(
      "С найденным значением интеграла $b$ табулируется функция (2) при $N$ значениях аргумента $x$, начиная с $Xn$ "
      "с шагом $Dx$, и при значениях параметра $a$ от $An$ до $Ak$ с шагом $Da$."));
  b.Formula(FunctionFormula());
  b.Where(QStringLiteral("$y$ — значение функции; $x$ — её аргумент; $a$ — параметр; $b$ — значение интеграла (1)."));

  b.Section(QStringLiteral("Исходные данные"));
  // The window and its message name a pass as the program always has; the prose quotes them.
  b.Prose(QStringLiteral("Значения полей окна, как их прочитал запуск, приведены в таблице %1. Поле «%2» окна "
                         "задаёт наибольшее число проходов, и «итераций» в сообщении программы — тоже проходы.")
              .arg(b.NextTable())
              .arg(Quantity(Entries[kKm])));
  // The texts and Entries run in the same order, so one index serves both; kKm, kN, kAn and kAk
  // rely on it too.
  QList<QStringList> entries;
  for (std::size_t i = 0; i < run.texts.size(); ++i) entries << QStringList{Quantity(Entries[i]), Text(run.texts[i])};
  b.Table(QStringLiteral("Исходные данные"), {QStringLiteral("Величина"), QStringLiteral("Значение")}, entries);

  b.Section(QStringLiteral("Результаты"));
  b.Plain(QStringLiteral("Расчёт выполнен %1 в %2 программой %3.")
              .arg(content.when.toString(QStringLiteral("dd.MM.yyyy")), content.when.toString(QStringLiteral("HH:mm")),
                   content.program));
  b.Paragraph(WithNamesItalic(WithMeanings(Text(EndingText(run)))));
  b.Plain(QStringLiteral("Сообщение программы: ") + WithMeanings(OrDash(run.box.text)));
  b.Plain(QStringLiteral("Интеграл: ") + OrDash(run.integral));

  b.Section(QStringLiteral("Проходы интеграла"));
  b.Plain(ExactText(&run));
  if (run.passes.empty()) {
    b.Plain(QStringLiteral("Проходов не было."));
  } else {
    // Both numbers are asked for before either block is added; another table or figure put in
    // between would make the sentence cite the wrong one.
    QString lead = QStringLiteral("Оценки интеграла по проходам приведены в таблице %1, разности и погрешности — на рисунке %2.")
                       .arg(b.NextTable())
                       .arg(b.NextFigure());
    // foundPass is 0 when no pass reached the accuracy; then neither this sentence nor the key to
    // the columns mentions the mark.
    if (run.foundPass > 0) lead += QStringLiteral(" Знаком ✓ отмечен проход, на котором достигнута точность $Eps$.");
    b.Prose(lead);
    const int passes = b.NextTable();
    b.Table(QStringLiteral("Проходы интеграла"), PassHeaders(), PassRows(run));
    if (const QString note = RoundOffNote(run); !note.isEmpty()) b.Prose(note + ' ' + RoundOffWhy());
    b.Plain(QStringLiteral("Столбцы таблицы %1:").arg(passes), true);
    const QStringList headers = PassHeaders(), tips = PassHeaderTips();
    for (qsizetype i = 0; i < headers.size(); ++i) {
      // Without a marked pass, "A; ✓ B." is cut to "A" and gets its full stop back. A capital is
      // lowered only before a small letter, so an abbreviation keeps its capitals.
      QString tip = tips[i];
      // The mark is told of only where a pass bears it.
      if (run.foundPass == 0 && tip.contains(QStringLiteral("; ✓"))) tip = tip.section(QStringLiteral("; ✓"), 0, 0) + '.';
      // A sentence's capital after the dash, but not a quantity's name ("$I_k$", "$R$").
      if (tip.size() > 1 && tip[0].script() == QChar::Script_Cyrillic && tip[1].isLower()) tip[0] = tip[0].toLower();
      b.Paragraph(PlainRuns(QStringLiteral("«%1» — ").arg(headers[i])) + MarkedRuns(tip));
    }
    b.Figure(QStringLiteral("Разности оценок и погрешности по проходам"), PassesPlot(run));
  }

  b.Section(QStringLiteral("Таблица значений функции"));
  // All the run computed, though the window's grid holds fewer rows.
  QList<QStringList> grid = GridRows(run, RecordedGridSize(run), true);
  // A table made but left without cells is told apart first, or it could pass for a run that never
  // got as far as a table.
  if (TextRuns empty = EmptyTableReason(run); !empty.isEmpty()) {
    b.Paragraph(std::move(empty));
  } else if (grid.isEmpty()) {
    b.Plain(QStringLiteral("Запуск не дошёл до таблицы."));
  } else {
    const QStringList header = grid.takeFirst();
    QString lead = QStringLiteral("Значения функции, вычисленные запуском, приведены в таблице %1.").arg(b.NextTable());
    // One of the window's GridSize rows is its header. Were GridSize 11, a run with 15 argument
    // values would get this sentence, naming 15, 10 and X[10]; a run with 10 values would not.
    if (constexpr int shown = GridSize - 1; grid.size() > shown)
      lead += QStringLiteral(" Значений аргумента в ней %1, а сетка окна показывает из них %2: до X[%2].")
                  .arg(grid.size())
                  .arg(shown);
    b.Plain(lead, true);
    b.Table(QStringLiteral("Значения функции $y(x, a, b)$"), header, grid);
  }

  b.Section(QStringLiteral("График функции"));
  // The same test by which LayOutFunctionPlot keeps points: both coordinates finite. One such
  // point on one curve is enough for a figure; xs and ys are taken to be of equal length.
  const bool drawn = std::any_of(run.curves.begin(), run.curves.end(), [](const RunRecord::Curve& c) {
    for (std::size_t p = 0; p < c.xs.size(); ++p)
      if (std::isfinite(c.xs[p]) && std::isfinite(c.ys[p])) return true;
    return false;
  });
  // Tested before `drawn`, which is false for an empty list too.
  if (run.curves.empty()) {
    b.Plain(QStringLiteral("Запуск не построил ни одной кривой."));
  } else if (!drawn) {
    b.Prose(QStringLiteral("Ни на одной кривой запуска нет точки с конечными $x$ и $y$: графика нет."));
  } else {
    // Figure 2 when the passes were plotted, figure 1 when there were none.
    b.Plain(QStringLiteral("Кривые, построенные запуском, показаны на рисунке %1.").arg(b.NextFigure()), true);
    b.Figure(QStringLiteral("График функции $y(x, a, b)$ при значениях параметра $A$"), FunctionPlot(run));
  }
  return content;
}

}  // namespace rgr
