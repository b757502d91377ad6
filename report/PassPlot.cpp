#include "PassPlot.h"

#include <cmath>

#include "qcustomplot.h"
#include "RecordTexts.h"
#include "platform/QtText.h"
#include "texts/NumberTexts.h"

namespace rgr {

namespace {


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
  Curve(plot, QStringLiteral("разность d"), QPen(QColor(0, 0, 255), 1.5), true);
  Curve(plot, QStringLiteral("|погрешность|"), QPen(QColor(255, 0, 0), 1.5), true);
  Curve(plot, QStringLiteral("Eps"), QPen(Qt::black, 1, Qt::DashLine), false);
  plot.legend->setVisible(true);
}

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
  const bool epsShown = run && run->read > 2 && run->numbers.Eps > 0 && std::isfinite(run->numbers.Eps);
  eps.setVisible(epsShown);
  if (epsShown) {
    eps.setName("Eps = " + Text(RealText(run->numbers.Eps, 6, run->separator)));
    eps.setData({0.5, std::max(passes, 1) + 0.5}, {run->numbers.Eps, run->numbers.Eps}, true);
  }
  if (epsShown) eps.addToLegend();
  else eps.removeFromLegend();
  plot.rescaleAxes(true);
  // Room above and below the points on the logarithmic scale, half a decade each way.
  const QCPRange y = plot.yAxis->range();
  if (y.lower > 0) plot.yAxis->setRange(y.lower / 3, y.upper * 3);
  plot.xAxis->setRange(0.5, std::max(passes, 1) + 0.5);
}

}  // namespace rgr
