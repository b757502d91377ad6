/*
 * Turns a run's record into drawings: callables that build a plot afresh on each call, for the
 * device and size they are given. Both fill the plot, give it the paper look and the run's decimal
 * separator, then hand it to a shared last step that lays it out, moves the legend to the least
 * crowded corner and paints it. The run is held by reference and read only when the drawing is
 * called, so the numbers come from the record as it stands then.
 */
#include "ReportPlots.h"

#include <array>
#include <cmath>

#include "DrawPlot.h"
#include "PassPlot.h"
#include "qcustomplot.h"
#include "RecordTexts.h"
#include "ReportPage.h"
#include "run/RunRecord.h"
#include "texts/NumberTexts.h"

namespace rgr {

namespace {

QFont PaperFont(double points) {
  QFont font(page::Face());
  font.setPointSizeF(points);
  return font;
}

// Ticks as the run's texts write numbers: with its decimal separator, no grouping.
void ForPaper(QCustomPlot& plot, const RunRecord& run) {
  // The locale is chosen for its decimal sign alone: Russian writes 1,5 and C writes 1.5. Grouping
  // is switched off because Russian would put a space into thousands.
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
  // QCustomPlot hides its legend until told otherwise.
  plot.legend->setVisible(true);
}

// The corner of the frame with the fewest points of the curves, the top right first
// among equals: the legend goes there.
Qt::Alignment EmptiestCorner(QCustomPlot& plot) {
  // The order settles ties: min_element returns the first of equal counts, so a plot without
  // points puts the legend at the top right.
  const std::array<Qt::Alignment, 4> corners{Qt::AlignTop | Qt::AlignRight, Qt::AlignTop | Qt::AlignLeft,
                                              Qt::AlignBottom | Qt::AlignRight, Qt::AlignBottom | Qt::AlignLeft};
  std::array<int, 4> points{};
  const QRect frame = plot.axisRect()->rect();
  for (int g = 0; g < plot.graphCount(); ++g)
    for (auto p = plot.graph(g)->data()->constBegin(); p != plot.graph(g)->data()->constEnd(); ++p) {
      const QPointF at = plot.graph(g)->coordsToPixels(p->key, p->value);
      // Position as a share of the frame, y growing downwards as pixels do. A corner's zone is the
      // outer 40% both ways: a point at (0.7, 0.2) counts for the top right, one at (0.5, 0.2) for
      // no corner.
      const double x = (at.x() - frame.left()) / frame.width(), y = (at.y() - frame.top()) / frame.height();
      for (std::size_t c = 0; c < corners.size(); ++c) {
        const bool right = corners[c] & Qt::AlignRight, top = corners[c] & Qt::AlignTop;
        if ((right ? x > 0.6 : x < 0.4) && (top ? y < 0.4 : y > 0.6)) ++points[c];
      }
    }
  return corners[std::size_t(std::min_element(points.begin(), points.end()) - points.begin())];
}

void Draw(QCustomPlot& plot, QPaintDevice& device, QSize size) {
  // Laid out once at the size drawn, so that the corners are where they will be.
  plot.setGeometry(QRect(QPoint(), size));
  plot.replot(QCustomPlot::rpImmediateRefresh);
  // Inset 0 is the legend, which QCustomPlot places there itself. This has to follow the replot,
  // since the corner is picked from pixel positions.
  plot.axisRect()->insetLayout()->setInsetAlignment(0, EmptiestCorner(plot));
  DrawPlot(plot, device, size);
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
  // An index within CountA is also a parameter's index in the table; without a table, or past that
  // count, the curve keeps its bare title.
  const QString title = QString::fromStdU16String(run.curves[index].title);
  if (!run.table || int(index) >= run.table->CountA) return title;
  return title + " = " + QString::fromStdU16String(RealText(run.table->ParamValues[index], 15, run.separator));
}

}  // namespace

Drawing PassesPlot(const RunRecord& run) {
  return [&run](QPaintDevice& device, QSize size) {
    QCustomPlot plot;
    SetUpPassPlot(plot);
    ShowPassCurves(plot, &run);
    // Comes after the shared set-up, so that the paper's fonts and grounds replace those set
    // before.
    ForPaper(plot, run);
    plot.xAxis->setLabel(QStringLiteral("Проход"));
    plot.yAxis->setLabel(QStringLiteral("|d|, |погрешность|"));
    // A curve without points stays in the plot but would leave a legend entry with nothing to
    // match.
    for (int g = 0; g < plot.graphCount(); ++g)
      if (plot.graph(g)->data()->isEmpty()) plot.graph(g)->removeFromLegend();
    Draw(plot, device, size);
  };
}

Drawing FunctionPlot(const RunRecord& run) {
  return [&run](QPaintDevice& device, QSize size) {
    QCustomPlot plot;
    ForPaper(plot, run);
    for (std::size_t i = 0; i < run.curves.size(); ++i) {
      const RunRecord::Curve& curve = run.curves[i];
      QVector<double> xs, ys;
      // A point is dropped whole if either coordinate is infinite or not a number, which keeps xs
      // and ys the same length; the line then joins the neighbours on both sides.
      for (std::size_t p = 0; p < curve.xs.size(); ++p)
        if (std::isfinite(curve.xs[p]) && std::isfinite(curve.ys[p])) {
          xs << curve.xs[p];
          ys << curve.ys[p];
        }
      // Looks repeat after the fourth: curve 4 is drawn like curve 0.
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
      // Keeps marks off the frame: 0 to 10 becomes −0.5 to 10.5. A range of no size is widened by
      // 1 each way, as 5% of nothing would leave it empty.
      const double margin = r.size() > 0 ? r.size() * 0.05 : 1;
      axis->setRange(r.lower - margin, r.upper + margin);
    }
    plot.xAxis->setLabel(QStringLiteral("x"));
    plot.yAxis->setLabel(QStringLiteral("y"));
    Draw(plot, device, size);
  };
}

}  // namespace rgr
