#include "PassTable.h"

#include <cmath>

#include "numbertexts/NumberTexts.h"
#include "qcustomplot.h"

namespace rgr {

namespace {

QString Text(const std::u16string& s) { return QString::fromStdU16String(s); }

QString Real(double v, int P, char16_t separator) {
  return std::isnan(v) ? QString() : Text(RealText(v, P, separator));
}

// The points of one curve: pass against |value|, where it can stand on a logarithmic scale.
void SetCurve(QCPGraph& graph, const RunRecord* run, double (*value)(const RunRecord::Pass&)) {
  QVector<double> xs, ys;
  if (run)
    for (const RunRecord::Pass& pass : run->passes) {
      const double y = std::fabs(value(pass));
      if (y > 0 && std::isfinite(y)) {
        xs << pass.report.pass;
        ys << y;
      }
    }
  graph.setData(xs, ys, true);
}

}  // namespace

QStringList PassHeaders() {
  return {QStringLiteral("Проход"),     QStringLiteral("Отрезков"),  QStringLiteral("Шаг h"),
          QStringLiteral("Оценка I"),   QStringLiteral("Разность d"), QStringLiteral("Отношение"),
          QStringLiteral("Погрешность")};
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
                        Real(p.ratio, 6, s),
                        Real(p.error, 6, s)};
  }
  return rows;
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
  ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
  plot.xAxis->setTicker(ticker);
  plot.xAxis->setLabel(QStringLiteral("проход"));
  const struct {
    const char* name;
    QColor colour;
  } curves[] = {{"разность d", QColor(0, 0, 255)}, {"|погрешность|", QColor(255, 0, 0)}};
  for (const auto& c : curves) {
    QCPGraph* graph = plot.addGraph();
    graph->setName(QString::fromUtf8(c.name));
    graph->setPen(QPen(c.colour, 1.5));
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 5));
  }
  plot.legend->setVisible(true);
}

void ShowPassCurves(QCustomPlot& plot, const RunRecord* run) {
  SetCurve(*plot.graph(0), run, [](const RunRecord::Pass& p) { return p.report.d; });
  SetCurve(*plot.graph(1), run, [](const RunRecord::Pass& p) { return p.error; });
  plot.rescaleAxes();
  // Room above and below the points on the logarithmic scale, half a decade each way.
  const QCPRange y = plot.yAxis->range();
  if (y.lower > 0) plot.yAxis->setRange(y.lower / 3, y.upper * 3);
  const int passes = run ? int(run->passes.size()) : 0;
  plot.xAxis->setRange(0.5, std::max(passes, 1) + 0.5);
}

}  // namespace rgr
