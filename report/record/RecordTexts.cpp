/*
 * Turns a RunRecord into the Russian sentences and table cells that its views show. The functions
 * work only from the record and keep no state, apart from a constant table of fault messages. Real
 * numbers are written with the run's own separator, so they match the texts the run itself
 * recorded. Headers, tips and rows of the pass table are tied together by column position alone,
 * so a column added, removed or moved in one must be changed alike in the other two. Notes come
 * back empty where they have nothing to say, and texts with dollar signs need Unmarked before a
 * plain label shows them.
 */
#include "RecordTexts.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "computation/FunctionTable.h"
#include "computation/Trapezoid.h"
#include "platform/QtText.h"
#include "run/WindowShape.h"
#include "texts/NumberTexts.h"

namespace rgr {

namespace {

// NaN is how a record says that a pass has no such value, for example no ratio on the first pass;
// it becomes an empty cell instead of a printed NaN.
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

// Ten tips in the order of PassHeaders. The mathematics stands between paired dollar signs, so an
// edit must keep them paired.
QStringList PassHeaderTips() {
  return {QStringLiteral("Номер прохода $k$; ✓ — проход, на котором разность стала меньше $Eps$."),
          QStringLiteral("Число отрезков $2^k$: каждый проход делит каждый отрезок пополам."),
          QStringLiteral("Шаг $h = (D − C) / 2^k$."),
          QStringLiteral("Оценка интеграла по формуле трапеций $I_k$, как её сохранил запуск."),
          QStringLiteral("$d = |I_k − I_(k−1)|$: её программа сравнивает с $Eps$ (на первом проходе — с нулём)."),
          QStringLiteral("Правило Рунге: у формулы трапеций второй порядок, поэтому погрешность $I_k$ "
                         "примерно равна $d / 3$. Сравните со столбцом «Погрешность»."),
          QStringLiteral("$d_(k−1) / d_k$, с третьего прохода ($d$ первого — сама оценка, а не разность). "
                         "Для формулы второго порядка около 4: шаг вдвое меньше — погрешность вчетверо "
                         "меньше. На первых проходах шаг ещё крупнее колебаний подынтегральной функции "
                         "($cos²6x$ меняется с периодом $π/6$), и отношение может быть любым; в конце его "
                         "сбивают погрешности округления. Правилу Рунге можно верить там, где отношение "
                         "держится около 4 — заметка под таблицей называет, с какого прохода."),
          QStringLiteral("$I_k$ минус точное значение интеграла, найденное по первообразной."),
          QStringLiteral("Экстраполяция Ричардсона $R = (4·I_k − I_(k−1)) / 3$ убирает главный член "
                         "погрешности формулы трапеций: второй столбец схемы Ромберга."),
          QStringLiteral("$R$ минус точное значение: во сколько раз $R$ точнее $I_k$.")};
}

QList<QStringList> PassRows(const RunRecord& run, int shortDigits) {
  QList<QStringList> rows;
  const char16_t s = run.separator;
  for (const RunRecord::Pass& p : run.passes) {
    const PassReport& r = p.report;
    // foundPass stays 0 when the run did not go on from a pass that met Eps, and then no row gets
    // the tick.
    const bool met = r.pass == run.foundPass;
    // The ratio gets one digit more than the differences but no more than six: shortDigits 4 gives
    // 5, while the default 6 stays at 6. The estimate and Richardson's value keep 15 whatever
    // shortDigits is.
    rows << QStringList{Text(IntegerText(r.pass)) + (met ? QStringLiteral(" ✓") : QString()),
                        Text(IntegerText(r.subintervals)),
                        Real(r.h, 6, s),
                        Real(r.I, 15, s),
                        Real(r.d, shortDigits, s),
                        Real(p.runge, shortDigits, s),
                        Real(p.ratio, std::min(shortDigits + 1, 6), s),
                        Real(p.error, shortDigits, s),
                        Real(p.richardson, 15, s),
                        Real(p.richardsonError, shortDigits, s)};
  }
  return rows;
}

QString RunLabel(const RunRecord& run) {
  QStringList integral;
  // An EntryIndex picks the same entry in Entries and in run.texts. The typed text is used, not
  // run.numbers, so the label is complete even for a run that stopped while reading its entries.
  for (const EntryIndex i : {kC, kD, kEps, kKm}) integral << Text(Entries[i].name) + '=' + Text(run.texts[i]);
  return integral.join(QStringLiteral(", "));
}

QString RoundOffNote(const RunRecord& run) {
  const int k = RoundOffPass(run);
  // Pass 0 stands for no such pass.
  if (k == 0) return {};
  return QStringLiteral("С прохода %1 верх берут погрешности округления: отношение разностей ушло из [3; 5], "
                        "погрешность перестала убывать. Дальнейшие проходы точнее не делают.")
      .arg(k);
}

QString SteadyRatioNote(const RunRecord& run) {
  // The first pass's d is the estimate itself, not a difference, so the first ratio is d2 / d3, on
  // the third pass. With fewer passes there is nothing to judge yet.
  if (run.passes.size() < 3) return {};
  // A result of 0 falls through to the sentence that the ratio is not steady; within 10 % of 4
  // means from 3.6 to 4.4.
  if (const int k = SteadyRatioPass(run))
    return QStringLiteral("С прохода %1 отношение разностей держится в пределах 10 % от 4: второй порядок "
                          "формулы трапеций в силе, оценке Рунге d/3 и шагу Ричардсона можно верить.")
        .arg(k);
  return QStringLiteral("Отношение разностей ещё не держится в пределах 10 % от 4: правило Рунге здесь "
                        "не в силе, и d/3 говорит о погрешности мало.");
}

QString EntriesNote(const RunRecord& run) {
  QStringList notes;
  const RunNumbers& n = run.numbers;
  // Entries are read in index order, so one has been read only when `read` exceeds its index: kEps
  // is 2, so at least three must be read. Without this test the default 0 of an unread Eps would
  // pass for a typed zero.
  if (run.read > kEps && n.Eps == 0)
    notes << QStringLiteral("Eps = 0: разность проходов не бывает меньше нуля, поэтому запуск делает все Km "
                            "проходов и кончается словами «не найден». Так удобно смотреть, где верх берут "
                            "погрешности округления.");
  // The first arg fills %1 with Km, the second puts MaxPasses into all the places marked %2.
  if (run.read > kKm && n.Km > MaxPasses)
    notes << QStringLiteral("Km = %1 больше %2: программа делает не больше %2 проходов (2^%2 отрезков), "
                            "поэтому и в окне хода вычисления стоит «из %2».")
                 .arg(n.Km)
                 .arg(MaxPasses);
  // Da is the last entry, index 9, so this note needs all ten to have been read.
  if (run.read > kDa && n.Da == 0)
    notes << QStringLiteral("Da = 0: параметр a не растёт, и таблица функции повторяет столбец A = An, "
                            "пока не наберётся %1 столбцов.")
                 .arg(Capacity);
  return notes.join(u'\n');
}

QString RoundOffWhy() {
  return QStringLiteral(
      "С каждым проходом шаг вдвое меньше, и погрешность формулы трапеций падает вчетверо. Но каждое из "
      "$2^k$ сложений округляется до double, и погрешность округления суммы растёт с числом узлов. Когда "
      "она сравнивается с погрешностью формулы, разности перестают падать вчетверо, их отношение уходит "
      "от 4, а погрешность против точного значения перестаёт убывать.");
}

QList<QStringList> GridRows(const RunRecord& run, int size, bool trimmed) {
  QList<QStringList> rows;
  for (const auto& row : run.Grid(size, trimmed)) {
    QStringList texts;
    for (const std::u16string& t : row) texts << Text(t);
    rows << texts;
  }
  return rows;
}

// Columns and rows count from 0, hence the + 1: a cell in column 24 and row 3 makes the size 25
// both ways. With no cells, or none beyond the window's grid, it stays GridSize.
int RecordedGridSize(const RunRecord& run) {
  int size = GridSize;
  for (const RunRecord::Cell& c : run.cells) size = std::max({size, c.col + 1, c.row + 1});
  return size;
}

QString WithMeanings(const QString& text) {
  struct Meaning {
    QRegularExpression english;
    QString russian;  // "\\1" stands for what the English quotes
  };
  // Static, so the expressions are built once and shared by later calls. Only patterns with a
  // capture group have \1 in their Russian text.
  static const Meaning meanings[] = {
      {QRegularExpression(QStringLiteral("Floating point overflow")),
       QStringLiteral("переполнение: число вышло за пределы двойной точности")},
      {QRegularExpression(QStringLiteral("Invalid floating point operation")),
       QStringLiteral("недопустимая операция: её результат не является числом")},
      {QRegularExpression(QStringLiteral("Floating point division by zero")), QStringLiteral("деление на нуль")},
      {QRegularExpression(QStringLiteral("'(.*)' is not a valid floating point value")),
       QStringLiteral("«\\1» не является вещественным числом")},
      {QRegularExpression(QStringLiteral("'(.*)' is not a valid integer value")),
       QStringLiteral("«\\1» не является целым числом")},
      {QRegularExpression(QStringLiteral("List index out of bounds \\((-?\\d+)\\)")),
       QStringLiteral("номер \\1 вне границ списка")},
  };
  // The meanings are applied in turn, each to the result of the one before, so a text holding
  // several different messages gets all of them explained.
  QString glossed = text;
  for (const Meaning& m : meanings) {
    QString out;
    qsizetype at = 0;
    // Matches are positions in `glossed`, which must therefore stay unchanged until the loop ends;
    // the new text gathers in `out`, and `at` marks how far the old one has been copied.
    for (QRegularExpressionMatchIterator it = m.english.globalMatch(glossed); it.hasNext();) {
      const QRegularExpressionMatch match = it.next();
      // For example, 'abc' is not a valid integer value becomes «'abc' is not a valid integer
      // value» («abc» не является целым числом). The Russian text is copied first because replace
      // changes its string in place.
      out += glossed.mid(at, match.capturedStart() - at) + u'«' + match.captured() + QStringLiteral("» (") +
             QString(m.russian).replace(QStringLiteral("\\1"), match.captured(1)) + u')';
      at = match.capturedEnd();
    }
    // Adds what follows the last match; with no match `at` is still 0 and the text passes through
    // whole.
    glossed = out + glossed.mid(at);
  }
  return glossed;
}

QString Unmarked(const QString& marked) { return QString(marked).remove(u'$'); }

QString ExactText(const RunRecord* run) {
  if (!run) return QStringLiteral("Интеграл ещё не вычислялся: нажмите «Выполнить» в главном окне.");
  // The order of the tests matters: `exact` may be read only once it is known to be set, and its
  // value is infinite where inRange is false, so it is not printed then.
  if (!run->exact) return QStringLiteral("Интеграл в этом запуске не вычислялся.");
  if (!run->exact->inRange) return QStringLiteral("Точное значение интеграла лежит вне диапазона чисел double.");
  return QStringLiteral("Точное значение интеграла: ") + Text(RealText(run->exact->value, 15, run->separator));
}

QString Outcome(const RunRecord& run) {
  return Text(run.box.kind == RunBox::Kind::None ? EndingText(run) : run.box.text);
}

}  // namespace rgr
