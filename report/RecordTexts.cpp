/*
 * Turns a run's record into the Russian texts and table cells that show it. The headers, their
 * tips and the cells of a pass row are three separate lists matched by position alone, ten in
 * each, so a column added, moved or removed in one must be in the others too. Numbers are written
 * with the separator kept in the run. Texts that depend on the run's outcome check for it first
 * and answer with a sentence, or with an empty string where there is nothing to say.
 */
#include "RecordTexts.h"

#include <cmath>

#include "platform/QtText.h"
#include "texts/NumberTexts.h"

namespace rgr {

namespace {


// NaN gives an empty cell, so a value a pass does not have needs no special case in the rows.
QString Real(double v, int P, char16_t separator) {
  return std::isnan(v) ? QString() : Text(RealText(v, P, separator));
}

}  // namespace

QStringList PassHeaders() {
  return {QStringLiteral("Проход"),      QStringLiteral("Отрезков"),    QStringLiteral("Шаг h"),
          QStringLiteral("Оценка I"),    QStringLiteral("Разность d"),  QStringLiteral("Рунге d/3"),
          QStringLiteral("Отношение"),   QStringLiteral("Погрешность"), QStringLiteral("Ричардсон R"),
          QStringLiteral("Погрешность R")};
}

// In the order of PassHeaders. Neighbouring literals join into one tip and only a comma ends it: a
// lost comma would merge two tips and shift all that follow. The formulas on numbers: for an exact
// value of 1 and estimates 1.04 and then 1.01, d = 0.03 and d / 3 = 0.01, which is the error of
// the second; R = (4.04 − 1.04) / 3 = 1.
QStringList PassHeaderTips() {
  return {QStringLiteral("Номер прохода k; ✓ — проход, на котором разность стала меньше Eps."),
          QStringLiteral("Число отрезков 2^k: каждый проход делит каждый отрезок пополам."),
          QStringLiteral("Шаг h = (D − C) / 2^k."),
          QStringLiteral("Оценка интеграла по формуле трапеций I_k, как её сохранил запуск."),
          QStringLiteral("d = |I_k − I_(k−1)|: её программа сравнивает с Eps (на первом проходе — с нулём)."),
          QStringLiteral("Правило Рунге: у формулы трапеций второй порядок, поэтому погрешность I_k "
                         "примерно равна d / 3. Сравните со столбцом «Погрешность»."),
          QStringLiteral("d_(k−1) / d_k, с третьего прохода (d первого — сама оценка, а не разность). "
                         "Для формулы второго порядка около 4: шаг вдвое меньше — "
                         "погрешность вчетверо меньше. Уход от 4 значит, что правило ещё не вошло в силу "
                         "или что верх взяли ошибки округления."),
          QStringLiteral("I_k минус точное значение интеграла, найденное по первообразной."),
          QStringLiteral("Экстраполяция Ричардсона R = (4·I_k − I_(k−1)) / 3 убирает главный член "
                         "погрешности формулы трапеций: второй столбец схемы Ромберга."),
          QStringLiteral("R минус точное значение: во сколько раз R точнее I_k.")};
}

QList<QStringList> PassRows(const RunRecord& run) {
  QList<QStringList> rows;
  const char16_t s = run.separator;
  for (const RunRecord::Pass& p : run.passes) {
    const PassReport& r = p.report;
    // Ticks the row whose number is the run's found pass; if no pass has that number, no row is
    // ticked.
    const bool met = r.pass == run.foundPass;
    rows << QStringList{Text(IntegerText(r.pass)) + (met ? QStringLiteral(" ✓") : QString()),
                        Text(IntegerText(r.subintervals)),
                        Real(r.h, 6, s),
                        Real(r.I, 15, s),
                        Real(r.d, 6, s),
                        Real(p.runge, 6, s),
                        Real(p.ratio, 6, s),
                        Real(p.error, 6, s),
                        Real(p.richardson, 15, s),
                        Real(p.richardsonError, 6, s)};
  }
  return rows;
}

// Names a run by four of its entries, as "name=text" joined with commas. The same index picks the
// name and the text, and the text is the one kept in the run, not a number formatted anew. The
// pass plot puts this label in its legend to tell the kept runs apart.
QString RunLabel(const RunRecord& run) {
  QStringList integral;
  for (const EntryIndex i : {kC, kD, kEps, kKm}) integral << Text(Entries[i].name) + '=' + Text(run.texts[i]);
  return integral.join(QStringLiteral(", "));
}

// Zero from RoundOffPass means that rounding has not taken over, and the note is empty. The bounds
// [3; 5] are fixed words here while the pass is computed there, so the two have to be kept in
// agreement.
QString RoundOffNote(const RunRecord& run) {
  const int k = RoundOffPass(run);
  if (k == 0) return {};
  return QStringLiteral("С прохода %1 верх берут ошибки округления: отношение разностей ушло из [3; 5], "
                        "погрешность перестала убывать. Дальнейшие проходы точнее не делают.")
      .arg(k);
}

QString RoundOffWhy() {
  return QStringLiteral(
      "С каждым проходом шаг вдвое меньше, и погрешность формулы трапеций падает вчетверо. Но каждое из "
      "2^k сложений округляется до double, и ошибка округления суммы растёт с числом узлов. Когда "
      "она сравнивается с погрешностью формулы, разности перестают падать вчетверо, их отношение уходит "
      "от 4, а погрешность против точного значения перестаёт убывать.");
}

// Which rows and cells there are is settled by the run's Grid, to which both arguments go
// unchanged; here each cell is only converted, keeping its place.
QList<QStringList> GridRows(const RunRecord& run, int size, bool trimmed) {
  QList<QStringList> rows;
  for (const auto& row : run.Grid(size, trimmed)) {
    QStringList texts;
    for (const std::u16string& t : row) texts << Text(t);
    rows << texts;
  }
  return rows;
}

// The order of the checks matters: each makes the next one possible. A null run has no fields to
// read, a run without an exact result has no range flag, and the value is shown only when it is in
// range.
QString ExactText(const RunRecord* run) {
  if (!run) return QStringLiteral("Интеграл ещё не вычислялся: нажмите «Выполнить» в главном окне.");
  if (!run->exact) return QStringLiteral("Интеграл в этом запуске не вычислялся.");
  if (!run->exact->inRange) return QStringLiteral("Точное значение интеграла лежит вне диапазона чисел double.");
  return QStringLiteral("Точное значение интеграла: ") + Text(RealText(run->exact->value, 15, run->separator));
}

}  // namespace rgr
