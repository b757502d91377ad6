/*
 * Turns a RunRecord into the strings and curves that the passes window and the report share. The
 * text functions build their result anew from the record and hold no state; the columns of
 * PassRows, PassHeaders and PassHeaderTips correspond by position alone. The plot's state lives in
 * the QCustomPlot: SetUpPassPlot has to run first, since ShowPassCurves reaches the current run's
 * three graphs by index and treats every later graph as a kept run's.
 */
#include "PassTable.h"

#include <cmath>

#include "numbertexts/NumberTexts.h"
#include "qcustomplot.h"

namespace rgr {

namespace {

QString Text(const std::u16string& s) { return QString::fromStdU16String(s); }

// NaN gives an empty cell rather than none, so the columns after it keep their places.
QString Real(double v, int P, char16_t separator) {
  return std::isnan(v) ? QString() : Text(RealText(v, P, separator));
}

// The points of one curve: pass against |value|, where it can stand on a logarithmic scale.
void SetCurve(QCPGraph& graph, const RunRecord* run, double (*value)(const RunRecord::Pass&)) {
  QVector<double> xs, ys;
  if (run)
    for (const RunRecord::Pass& pass : run->passes) {
      const double y = std::fabs(value(pass));
      // Zero has no logarithm, so a pass with an error of exactly 0 gets no point, nor does a NaN
      // or an infinity; the line then joins the passes on either side.
      if (y > 0 && std::isfinite(y)) {
        xs << pass.report.pass;
        ys << y;
      }
    }
  graph.setData(xs, ys, true);
}

double DifferenceOf(const RunRecord::Pass& p) { return p.report.d; }
double ErrorOf(const RunRecord::Pass& p) { return p.error; }

constexpr int kCurrentCurves = 3;  // d, |error|, Eps
// The kept runs' colours, one a run, apart from the current run's blue and red.
const QColor kKept[] = {QColor(0, 128, 0), QColor(160, 0, 160), QColor(200, 120, 0), QColor(0, 140, 140)};

QCPGraph* Curve(QCustomPlot& plot, const QString& name, const QPen& pen, bool points) {
  QCPGraph* graph = plot.addGraph();
  graph->setName(name);
  graph->setPen(pen);
  if (points) graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 5));
  return graph;
}

}  // namespace

// Ten headers, in the order of the cells in PassRows; a column added or moved here has to change
// there, in PassHeaderTips and in the report's list of widths too.
QStringList PassHeaders() {
  return {QStringLiteral("Проход"),      QStringLiteral("Отрезков"),    QStringLiteral("Шаг h"),
          QStringLiteral("Оценка I"),    QStringLiteral("Разность d"),  QStringLiteral("Рунге d/3"),
          QStringLiteral("Отношение"),   QStringLiteral("Погрешность"), QStringLiteral("Ричардсон R"),
          QStringLiteral("Погрешность R")};
}

// The formulas in numbers, for x² over [0, 1]: I_1 = 0.375 and I_2 = 0.34375 give d = 0.03125 and
// d / 3 ≈ 0.0104, which is also I_2 − 1/3, and R = (1.375 − 0.375) / 3 = 1/3.
QStringList PassHeaderTips() {
  return {QStringLiteral("Номер прохода k; ✓ — проход, на котором разность стала меньше Eps."),
          QStringLiteral("Число отрезков 2^k: каждый проход делит каждый отрезок пополам."),
          QStringLiteral("Шаг h = (D − C) / 2^k."),
          QStringLiteral("Оценка интеграла по формуле трапеций I_k, как её сохранил запуск."),
          QStringLiteral("d = |I_k − I_(k−1)|: её программа сравнивает с Eps (на первом проходе — с нулём)."),
          QStringLiteral("Правило Рунге: у формулы трапеций второй порядок, поэтому погрешность I_k "
                         "примерно равна d / 3. Сравните со столбцом «Погрешность»."),
          QStringLiteral("d_(k−1) / d_k. Для формулы второго порядка около 4: шаг вдвое меньше — "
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

// One call of arg with four texts fills all the places at once, so a % typed into an entry is not
// taken for a place marker.
QString RunLabel(const RunRecord& run) {
  return QStringLiteral("C=%1, D=%2, Eps=%3, Km=%4")
      .arg(Text(run.texts[0]), Text(run.texts[1]), Text(run.texts[2]), Text(run.texts[3]));
}

QString RoundOffNote(const RunRecord& run) {
  const int k = RoundOffPass(run);
  if (k == 0) return {};
  return QStringLiteral("С прохода %1 верх берут ошибки округления: отношение разностей ушло из [3; 5], "
                        "погрешность перестала убывать. Дальнейшие проходы точнее не делают.")
      .arg(k);
}

QString RoundOffWhy() {
  return QStringLiteral(
      "С каждым проходом шаг вдвое меньше, и ошибка формулы трапеций падает вчетверо. Но каждое из "
      "2^k сложений округляется до double, и ошибка округления суммы растёт с числом узлов. Когда "
      "она сравнивается с ошибкой формулы, разности перестают падать вчетверо, их отношение уходит "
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

// The tests go from the outside in, run, then exact, then inRange, so the value is read only when
// there is one to show.
QString ExactText(const RunRecord* run) {
  if (!run) return QStringLiteral("Интеграл ещё не вычислялся: нажмите «Выполнить» в главном окне.");
  if (!run->exact) return QStringLiteral("Интеграл в этом запуске не вычислялся.");
  if (!run->exact->inRange) return QStringLiteral("Точное значение интеграла лежит вне диапазона чисел double.");
  return QStringLiteral("Точное значение интеграла: ") + Text(RealText(run->exact->value, 15, run->separator));
}

void SetUpPassPlot(QCustomPlot& plot) {
  plot.yAxis->setScaleType(QCPAxis::stLogarithmic);
  plot.yAxis->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
  plot.yAxis->setNumberFormat(QStringLiteral("eb"));
  plot.yAxis->setNumberPrecision(0);
  auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
  ticker->setTickStep(1);
  // A long run gets fewer ticks, at whole multiples of the step, so none falls between two passes.
  ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
  plot.xAxis->setTicker(ticker);
  plot.xAxis->setLabel(QStringLiteral("проход"));
  // The order of these three calls fixes the indices 0, 1 and 2 that ShowPassCurves uses.
  Curve(plot, QStringLiteral("разность d"), QPen(QColor(0, 0, 255), 1.5), true);
  Curve(plot, QStringLiteral("|погрешность|"), QPen(QColor(255, 0, 0), 1.5), true);
  Curve(plot, QStringLiteral("Eps"), QPen(Qt::black, 1, Qt::DashLine), false);
  plot.legend->setVisible(true);
}

// May be called repeatedly on one plot. It does not replot, so a plot on screen needs that from
// the caller.
void ShowPassCurves(QCustomPlot& plot, const RunRecord* run, const QList<const RunRecord*>& kept) {
  SetCurve(*plot.graph(0), run, DifferenceOf);
  SetCurve(*plot.graph(1), run, ErrorOf);
  while (plot.graphCount() > kCurrentCurves) plot.removeGraph(plot.graphCount() - 1);
  int passes = run ? int(run->passes.size()) : 0;
  for (int i = 0; i < kept.size(); ++i) {
    const RunRecord& k = *kept[i];
    const QColor colour = kKept[i % std::size(kKept)];
    SetCurve(*Curve(plot, "d: " + RunLabel(k), QPen(colour, 1), true), &k, DifferenceOf);
    SetCurve(*Curve(plot, "|погр.|: " + RunLabel(k), QPen(colour, 1, Qt::DashLine), true), &k, ErrorOf);
    passes = std::max(passes, int(k.passes.size()));
  }
  // Eps as a line across the passes, where it is a tolerance that can be met.
  QCPGraph& eps = *plot.graph(2);
  eps.data()->clear();
  // Eps is the third entry, hence read > 2 before numbers.Eps is used; a zero, negative or
  // infinite Eps has no place on the scale.
  const bool epsShown = run && run->read > 2 && run->numbers.Eps > 0 && std::isfinite(run->numbers.Eps);
  eps.setVisible(epsShown);
  if (epsShown) {
    eps.setName("Eps = " + Text(RealText(run->numbers.Eps, 6, run->separator)));
    eps.setData({0.5, std::max(passes, 1) + 0.5}, {run->numbers.Eps, run->numbers.Eps}, true);
  }
  // Hiding a graph leaves its legend entry in place, so the entry is added or removed separately;
  // adding one already there does nothing.
  if (epsShown) eps.addToLegend();
  else eps.removeFromLegend();
  plot.rescaleAxes(true);
  // Room above and below the points on the logarithmic scale, half a decade each way.
  const QCPRange y = plot.yAxis->range();
  // A factor of 3 is about half a decade: 1e-6 to 0.1 becomes about 3.3e-7 to 0.3.
  if (y.lower > 0) plot.yAxis->setRange(y.lower / 3, y.upper * 3);
  // Replaces the fitted pass range: five passes give 0.5 to 5.5, and no passes 0.5 to 1.5, so the
  // axis never has zero width.
  plot.xAxis->setRange(0.5, std::max(passes, 1) + 0.5);
}

}  // namespace rgr
