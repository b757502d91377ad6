#include "ReportPlots.h"

#include <QPainter>
#include <cmath>
#include <optional>

#include "platform/ApplicationThread.h"
#include "report/record/DrawPlot.h"
#include "report/record/PassPlot.h"
#include "qcustomplot.h"
#include "report/record/RecordTexts.h"
#include "report/style/ReportStyle.h"
#include "run/RunRecord.h"
#include "texts/NumberTexts.h"

namespace rgr {

namespace {

QFont PaperFont(double points) {
  QFont font(page::Face());
  font.setPointSizeF(points);
  return font;
}

// Under the frame, out of the data's way wherever the curves run, its entries two a row:
// the layout measures the texts on the screen, and a page's device may set them wider.
void LegendUnderFrame(QCustomPlot& plot) {
  auto* row = new QCPLayoutGrid;
  plot.plotLayout()->addElement(1, 0, row);
  // Centred as wide as its entries, between two empty places that take the rest.
  row->addElement(0, 0, new QCPLayoutElement(&plot));
  row->addElement(0, 1, plot.legend);
  row->addElement(0, 2, new QCPLayoutElement(&plot));
  row->setColumnStretchFactors({1, 0.001, 1});
  // Its border clear of the picture's edge.
  row->setAutoMargins(QCP::msNone);
  row->setMargins(QMargins(0, 2, 0, 2));
  plot.legend->setRowSpacing(0);
  plot.legend->setWrap(2);
  plot.legend->setFillOrder(QCPLegend::foColumnsFirst);  // rearranges the entries already there
  // As tall as the legend, the rest to the frame.
  plot.plotLayout()->setRowStretchFactor(1, 0.001);
}

// Ticks as the run's texts write numbers: with its decimal separator, no grouping.
void ForPaper(QCustomPlot& plot, const RunRecord& run) {
  QLocale locale(run.separator == u',' ? QLocale::Russian : QLocale::c());
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  plot.setLocale(locale);
  plot.setBackground(Qt::white);
  for (QCPAxis* axis : {plot.xAxis, plot.yAxis}) {
    axis->setLabelFont(PaperFont(11));
    axis->setTickLabelFont(PaperFont(10));
    axis->grid()->setPen(QPen(QColor(200, 200, 200), 0.5, Qt::DotLine));
  }
  plot.legend->setFont(PaperFont(10));
  plot.legend->setBrush(Qt::white);
  plot.legend->setBorderPen(QPen(Qt::black, 0.5));
  plot.legend->setVisible(true);
  LegendUnderFrame(plot);
}

// A widget never shown takes no geometry: its viewport is set.
void LayOut(QCustomPlot& plot, QSize size) {
  plot.setViewport(QRect(QPoint(), size));
  LayOutPlot(plot);
}

struct CurveLook {
  QColor colour;
  Qt::PenStyle line;
  QCPScatterStyle::ScatterShape mark;
};
const CurveLook kLooks[] = {{QColor(0, 70, 170), Qt::SolidLine, QCPScatterStyle::ssDisc},
                            {QColor(200, 30, 30), Qt::DashLine, QCPScatterStyle::ssSquare},
                            {QColor(0, 130, 0), Qt::DotLine, QCPScatterStyle::ssTriangle},
                            {QColor(110, 0, 130), Qt::DashDotLine, QCPScatterStyle::ssDiamond}};

// "A[2] = 1,5": the parameter value of the curve's column, as the grid writes it.
QString CurveName(const RunRecord& run, std::size_t index) {
  const QString title = QString::fromStdU16String(run.curves[index].title);
  if (!run.table || int(index) >= run.table->CountA) return title;
  return title + " = " + QString::fromStdU16String(RealText(run.table->ParamValues[index], 15, run.separator));
}

}  // namespace

void LayOutPassesPlot(QCustomPlot& plot, const RunRecord& run, QSize size) {
  SetUpPassPlot(plot);
  ShowPassCurves(plot, &run);
  ForPaper(plot, run);
  plot.xAxis->setLabel(QStringLiteral("Проход"));
  plot.yAxis->setLabel(QStringLiteral("|d|, |погрешность|"));
  for (int g = 0; g < plot.graphCount(); ++g)
    if (plot.graph(g)->data()->isEmpty()) plot.graph(g)->removeFromLegend();
  LayOut(plot, size);
}

void LayOutFunctionPlot(QCustomPlot& plot, const RunRecord& run, QSize size) {
  ForPaper(plot, run);
  for (std::size_t i = 0; i < run.curves.size(); ++i) {
    const RunRecord::Curve& curve = run.curves[i];
    QVector<double> xs, ys;
    for (std::size_t p = 0; p < curve.xs.size(); ++p)
      if (std::isfinite(curve.xs[p]) && std::isfinite(curve.ys[p])) {
        xs << curve.xs[p];
        ys << curve.ys[p];
      }
    const CurveLook& look = kLooks[i % std::size(kLooks)];
    QCPGraph* graph = plot.addGraph();
    graph->setData(xs, ys);
    graph->setName(CurveName(run, i));
    graph->setPen(QPen(look.colour, 1.2, look.line));
    graph->setScatterStyle(QCPScatterStyle(look.mark, look.colour, look.colour, 5));
    if (xs.isEmpty()) graph->removeFromLegend();
  }
  plot.rescaleAxes();
  for (QCPAxis* axis : {plot.xAxis, plot.yAxis}) {
    const QCPRange r = axis->range();
    const double margin = r.size() > 0 ? r.size() * 0.05 : 1;
    axis->setRange(r.lower - margin, r.upper + margin);
  }
  plot.xAxis->setLabel(QStringLiteral("x"));
  plot.yAxis->setLabel(QStringLiteral("y"));
  LayOut(plot, size);
}

namespace {

// A plot is a widget, which only the application's thread may make: a report written on
// another thread has it laid out and recorded there while the writing thread waits
// (ReportTasks.h keeps the application's thread answering), and replays it onto its
// page or image itself.
template <auto LayOutPlot>
Drawing OnApplicationThread(const RunRecord& run) {
  return [&run](QPaintDevice& device, QSize size) {
    std::optional<PaintRecording> recording;
    DoOnApplicationThread([&] {
      QCustomPlot plot;
      LayOutPlot(plot, run, size);
      recording = PlotRecording(plot, device, size);
    });
    QPainter painter(&device);
    recording->Replay(painter);
  };
}

}  // namespace

Drawing PassesPlot(const RunRecord& run) { return OnApplicationThread<LayOutPassesPlot>(run); }

Drawing FunctionPlot(const RunRecord& run) { return OnApplicationThread<LayOutFunctionPlot>(run); }

}  // namespace rgr
