#include "PassPlot.h"

#include <cmath>

#include "qcustomplot.h"
#include "RecordTexts.h"
#include "platform/DecimalSeparator.h"
#include "platform/QtText.h"
#include "texts/NumberTexts.h"

namespace rgr {

namespace {

// The powers of ten on the y axis written as the tables beside the plot write numbers
// ("0,001", "1E-5"), not in QCustomPlot's own form ("1E-03", "1E-05").
class PowerTicker : public QCPAxisTickerLog {
 public:
  char16_t separator = DecimalSeparator();

 protected:
  QString getTickLabel(double tick, const QLocale&, QChar, int) override {
    return Text(RealText(tick, 15, separator));
  }
};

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
double RichardsonErrorOf(const RunRecord::Pass& p) { return p.richardsonError; }

// d, |error|, Eps, |Richardson's error|, and the slopes of h^2 and h^4.
constexpr int kCurrentCurves = 6;
enum CurrentCurve { kEpsCurve = 2, kRichardsonCurve = 3, kSquareSlope = 4, kFourthSlope = 5 };

// A slope for comparison: from the curve's first point, `perPass` times smaller each pass,
// down to `lowest` (below it the line would only stretch the scale).
void SetSlope(QCPGraph& slope, const QCPGraph& from, double perPass, int lastPass, double lowest) {
  QVector<double> xs, ys;
  if (!from.data()->isEmpty()) {
    const double x0 = from.data()->constBegin()->key, y0 = from.data()->constBegin()->value;
    for (int k = int(x0); k <= lastPass; ++k) {
      const double y = y0 / std::pow(perPass, k - x0);
      if (y < lowest) break;
      xs << k;
      ys << y;
    }
  }
  slope.setData(xs, ys, true);
}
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

QColor KeptColour(int place) { return kKept[place % std::size(kKept)]; }

void SetUpPassPlot(QCustomPlot& plot) {
  plot.yAxis->setScaleType(QCPAxis::stLogarithmic);
  plot.yAxis->setTicker(QSharedPointer<PowerTicker>::create());
  auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
  ticker->setTickStep(1);
  ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
  plot.xAxis->setTicker(ticker);
  plot.xAxis->setLabel(QStringLiteral("проход"));
  Curve(plot, QStringLiteral("разность d"), QPen(QColor(0, 0, 255), 1.5), true);
  Curve(plot, QStringLiteral("|погрешность|"), QPen(QColor(255, 0, 0), 1.5), true);
  Curve(plot, QStringLiteral("Eps"), QPen(Qt::black, 1, Qt::DashLine), false);
  Curve(plot, QStringLiteral("|погрешность R|"), QPen(QColor(140, 0, 0), 1.5), false)
      ->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssTriangle, 6));
  Curve(plot, QStringLiteral("h²: ÷4 за проход"), QPen(QColor(110, 110, 110), 1, Qt::DotLine), false);
  Curve(plot, QStringLiteral("h⁴: ÷16 за проход"), QPen(QColor(110, 110, 110), 1, Qt::DashDotLine), false);
  plot.legend->setVisible(true);
  // Kept runs' curves under the current run's.
  plot.addLayer(QStringLiteral("kept"), plot.layer(QStringLiteral("main")), QCustomPlot::limBelow);
}

void ShowPassCurves(QCustomPlot& plot, const RunRecord* run, const QList<const RunRecord*>& kept) {
  if (const auto ticker = plot.yAxis->ticker().dynamicCast<PowerTicker>(); ticker && run)
    ticker->separator = run->separator;
  SetCurve(*plot.graph(0), run, DifferenceOf);
  SetCurve(*plot.graph(1), run, ErrorOf);
  SetCurve(*plot.graph(kRichardsonCurve), run, RichardsonErrorOf);
  while (plot.graphCount() > kCurrentCurves) plot.removeGraph(plot.graphCount() - 1);
  int passes = run ? int(run->passes.size()) : 0;
  for (int i = 0; i < kept.size(); ++i) {
    if (!kept[i]) continue;  // an empty place: the others keep their colours
    const RunRecord& k = *kept[i];
    const QColor colour = KeptColour(i);
    // One legend entry a run, under its d; its error is the dashed line of its colour.
    SetCurve(*Curve(plot, RunLabel(k), QPen(colour, 1), true), &k, DifferenceOf);
    QCPGraph* error = Curve(plot, RunLabel(k), QPen(colour, 1, Qt::DashLine), true);
    error->removeFromLegend();
    SetCurve(*error, &k, ErrorOf);
    for (QCPGraph* curve : {plot.graph(plot.graphCount() - 2), error}) curve->setLayer(QStringLiteral("kept"));
    passes = std::max(passes, int(k.passes.size()));
  }
  // Eps as a line across the passes, where it is a tolerance that can be met.
  QCPGraph& eps = *plot.graph(kEpsCurve);
  eps.data()->clear();
  const bool epsShown = run && run->read > 2 && run->numbers.Eps > 0 && std::isfinite(run->numbers.Eps);
  eps.setVisible(epsShown);
  if (epsShown) {
    // As typed, as the entries' table and the run's label give it.
    eps.setName("Eps = " + Text(run->texts[kEps]));
    eps.setData({0.5, std::max(passes, 1) + 0.5}, {run->numbers.Eps, run->numbers.Eps}, true);
  }
  if (epsShown) eps.addToLegend();
  else eps.removeFromLegend();
  // The slopes follow the points, never the other way round.
  for (const int slope : {kSquareSlope, kFourthSlope}) plot.graph(slope)->data()->clear();
  plot.rescaleAxes(true);
  // Room above and below the points on the logarithmic scale, half a decade each way.
  const QCPRange y = plot.yAxis->range();
  if (y.lower > 0) plot.yAxis->setRange(y.lower / 3, y.upper * 3);
  plot.xAxis->setRange(0.5, std::max(passes, 1) + 0.5);
  const int last = run ? int(run->passes.size()) : 0;
  SetSlope(*plot.graph(kSquareSlope), *plot.graph(1), 4, last, y.lower);
  SetSlope(*plot.graph(kFourthSlope), *plot.graph(kRichardsonCurve), 16, last, y.lower);
}

}  // namespace rgr
