#include "Chart.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QRubberBand>
#include <QTemporaryDir>
#include <algorithm>
#include <span>

#include "DepthView.h"
#include "qcustomplot.h"
#include "platform/DecimalSeparator.h"
#include "platform/SaveFile.h"
#include "report/record/DrawPlot.h"
#include "run/ListIndexError.h"
#include "texts/AxisLabelText.h"
#include "ui/handlers/Handler.h"
#include "ui/saving/SaveDialog.h"

namespace rgr {

namespace {

constexpr int kDragThreshold = 16;
constexpr int kShadow = 3;

struct SeriesLook {
  const char* name;
  QColor color;
};
const SeriesLook kSeries[] = {{"Series1", QColor(255, 0, 0)},
                              {"Series2", QColor(0, 128, 0)},
                              {"Series3", QColor(255, 255, 0)},
                              {"Series4", QColor(0, 0, 255)}};

class GroupedTicker : public QCPAxisTicker {
 protected:
  QString getTickLabel(double tick, const QLocale&, QChar, int) override {
    return Chart::AxisLabel(tick);
  }
};

// A white box with a frame and a shadow.
class ShadowLegend : public QCPLegend {
 protected:
  void draw(QCPPainter* painter) override {
    // Painted before the legend itself, which then covers all but a strip of 3 pixels at the right
    // and the bottom.
    painter->fillRect(mOuterRect.translated(kShadow, kShadow), Qt::darkGray);
    QCPLegend::draw(painter);
  }
};

// To a screen reader the chart is one picture with a description, not a window frame
// (a QFrame's role) holding the plotting library's widgets.
class ChartAccessible : public QAccessibleWidget {
 public:
  explicit ChartAccessible(Chart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* ChartInterfaces(const QString&, QObject* object) {
  if (auto* chart = dynamic_cast<Chart*>(object)) return new ChartAccessible(chart);
  return nullptr;
}

}  // namespace

Series::Series(Chart& chart, QCPGraph* graph, QString name, QColor color)
    : chart_(chart), graph_(graph), name_(std::move(name)), color_(color) {
  graph_->setName(name_);
}

void Series::SetTitle(const QString& title) {
  title_ = title;
  // The legend item shows the graph's name, so a new title has to be written there to be seen.
  graph_->setName(LegendText());
  chart_.plot_->replot(QCustomPlot::rpQueuedReplot);
}

void Series::Clear() {
  xs_.clear();
  ys_.clear();
  Changed();
}

void Series::AddXY(double x, double y) {
  // One index serves both vectors, which keeps each x paired with its y: adding x = 2 to 1, 2, 3
  // inserts at index 2, behind the equal one.
  const auto at = std::upper_bound(xs_.begin(), xs_.end(), x) - xs_.begin();
  xs_.insert(at, x);
  ys_.insert(at, y);
  Changed();
}

void Series::Changed() {
  // The `true` promises QCustomPlot that the keys are already sorted, so it does not sort them
  // itself. The order kept by AddXY is what makes the promise hold.
  graph_->setData(xs_, ys_, true);
  chart_.SeriesChanged();
}

Chart::Chart(const QString& title, QWidget* parent, int seriesCount) : QFrame(parent), plot_(new QCustomPlot(this)) {
  static const bool described = (QAccessible::installFactory(ChartInterfaces), true);
  (void)described;
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  plot_->setBackground(palette().color(QPalette::Button));
  plot_->setFocusPolicy(Qt::NoFocus);

  auto* heading = new QCPTextElement(plot_, title);
  heading->setTextColor(Qt::blue);
  plot_->plotLayout()->insertRow(0);
  plot_->plotLayout()->addElement(0, 0, heading);

  // The legend gets a column of its own beside the axis rect, so the plot shrinks.
  QCPAxisRect* rect = plot_->axisRect();
  plot_->plotLayout()->take(rect);
  auto* row = new QCPLayoutGrid;
  plot_->plotLayout()->addElement(1, 0, row);
  row->addElement(0, 0, rect);
  auto* legend = new ShadowLegend;
  auto* column = new QCPLayoutGrid;
  row->addElement(0, 1, column);
  row->setColumnStretchFactor(1, 0.01);
  column->addElement(0, 0, legend);
  column->addElement(1, 0, new QCPLayoutElement(plot_));  // takes the height the legend leaves
  column->setRowStretchFactor(0, 0.01);
  legend->setLayer("legend");
  legend->setBrush(Qt::white);
  legend->setBorderPen(QPen(Qt::black));
  legend->setVisible(true);

  for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
    axis->setTicker(QSharedPointer<GroupedTicker>::create());
    axis->grid()->setVisible(true);
  }

  std::vector<const Series*> drawn;
  for (const SeriesLook& look : std::span(kSeries).first(std::size_t(std::clamp(seriesCount, 0, int(std::size(kSeries)))))) {
    QCPGraph* graph = plot_->addGraph();
    graph->setPen(QPen(look.color, 2));
    graph->setVisible(false);  // DepthView draws the curves
    graph->addToLegend(legend);
    series_.emplace_back(new Series(*this, graph, look.name, look.color));
    drawn.push_back(series_.back().get());
  }
  depth_ = new DepthView(*plot_, drawn);
  // The depth is measured on the axis rect as last laid out; the first drawing lays the
  // plot out once before, as the replot at its first resize did (see eventFilter).
  connect(plot_, &QCustomPlot::beforeReplot, this, [this] {
    if (!drawn_) {
      drawn_ = true;
      plot_->removeEventFilter(this);
      LayOutPlot(*plot_);
    }
    depth_->UpdateMargins();
  });
  plot_->installEventFilter(this);

  band_ = new QRubberBand(QRubberBand::Rectangle, plot_);
  connect(plot_, &QCustomPlot::mousePress, this, &Chart::MousePress);
  connect(plot_, &QCustomPlot::mouseMove, this, &Chart::MouseMove);
  connect(plot_, &QCustomPlot::mouseRelease, this, &Chart::MouseRelease);
  setFocusPolicy(Qt::NoFocus);

  menu_ = new QMenu(this);
  menu_->addAction(QStringLiteral("Копировать"), this, &Chart::Copy);
  menu_->addAction(QStringLiteral("Сохранить как…"), this, Handler([this] { SaveAs(); }));

  const auto offer = [this](const QString& text, auto slot) {
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, slot);
    forOthers_ << action;
  };
  offer(QStringLiteral("Копировать график"), [this] { Copy(); });
  offer(QStringLiteral("Сохранить график как…"), Handler([this] { SaveAs(); }));
  setAccessibleDescription(Description());
}

Chart::~Chart() { delete depth_; }

Series& Chart::SeriesAt(int index) {
  if (index < 0 || index >= SeriesCount()) throw ListIndexError(index);
  return *series_[index];
}

QString Chart::Title() const {
  // The cast relies on the constructor having put the heading into cell 0, 0; a change of the
  // layout there must be followed here.
  return static_cast<QCPTextElement*>(plot_->plotLayout()->element(0, 0))->text();
}

QWidget* Chart::Surface() const { return plot_; }

QRectF Chart::View() const {
  const QCPRange x = plot_->xAxis->range(), y = plot_->yAxis->range();
  // The top is the greater y, so with an axis from 0 to 5 the rectangle has top 5, bottom 0 and a
  // height of -5.
  return QRectF(QPointF(x.lower, y.upper), QPointF(x.upper, y.lower));
}

QString Chart::AxisLabel(double value) {
  return QString::fromStdU16String(AxisLabelText(value, DecimalSeparator(), GroupSeparator()));
}

bool Chart::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal) DrawAtDensity(*plot_, devicePixelRatioF());
  return QFrame::event(event);
}

// QCustomPlot draws itself at every resize, the first one included, which comes while
// the window is being shown; the replot its constructor queued draws it again once the
// event loop runs. Until the plot is first drawn, then, a resize only sets its viewport,
// and the window reaches the screen without the drawing. A paint before that replot
// draws it first.
bool Chart::eventFilter(QObject* watched, QEvent* event) {
  if (watched == plot_) {
    if (event->type() == QEvent::Resize) {
      plot_->setViewport(plot_->rect());
      return true;
    }
    if (event->type() == QEvent::Paint) plot_->replot(QCustomPlot::rpQueuedRefresh);
  }
  return QFrame::eventFilter(watched, event);
}

// The plot fills the frame but for a pixel's gap, placed by hand: a layout would ask it
// for its smallest size, which it measures in its texts, before it is first drawn.
void Chart::resizeEvent(QResizeEvent* event) {
  plot_->setGeometry(contentsRect().adjusted(1, 1, -1, -1));
  QFrame::resizeEvent(event);
}

// Zero width and height stand for the widget's own size; the ratio only multiplies the pixels, so
// 600 by 400 at 2 gives 1200 by 800.
QImage Chart::Picture(qreal ratio) const { return plot_->toPixmap(0, 0, ratio).toImage(); }

void Chart::Draw(QPaintDevice& device, QSize size) const { DrawPlot(*plot_, device, size); }

void Chart::Copy() { QGuiApplication::clipboard()->setImage(Picture(devicePixelRatioF())); }

void Chart::SaveAs() {
  enum Format { kPng, kPng2x, kPdf };
  const SaveChoice choice = AskWhereToSave(
      this, QStringLiteral("График.png"),
      {QStringLiteral("PNG (*.png)"), QStringLiteral("PNG, вдвое крупнее (*.png)"), QStringLiteral("PDF (*.pdf)")});
  if (choice.path.isEmpty()) return;
  if (choice.format != kPdf) {
    const QImage picture = Picture(choice.format == kPng2x ? 2 : 1);
    SaveFile(choice.path, [&](QIODevice& file) { return picture.save(&file, "PNG"); });
    return;
  }
  // QCustomPlot writes PDF only to a file name: it goes to a private folder first and
  // then, whole, to the user's file.
  QTemporaryDir scratch;
  const QString pdf = scratch.filePath(QStringLiteral("chart.pdf"));
  QFile written(pdf);
  // The tests run left to right: nothing is drawn unless the folder exists, and the user's file is
  // not touched until the PDF has been written and opened.
  if (!scratch.isValid() || !plot_->savePdf(pdf) || !written.open(QIODevice::ReadOnly))
    throw SaveError(choice.path, QStringLiteral("не удалось подготовить PDF во временной папке"));
  SaveFile(choice.path, written.readAll());
}

QString Chart::Description() const {
  QStringList shown;
  for (const auto& series : series_) {
    const QVector<double>&xs = series->Xs(), &ys = series->Ys();
    if (xs.isEmpty()) continue;
    const auto [yLow, yHigh] = std::minmax_element(ys.begin(), ys.end());
    shown << QStringLiteral("%1: x от %2 до %3, y от %4 до %5")
                 .arg(series->LegendText(), AxisLabel(xs.front()), AxisLabel(xs.back()), AxisLabel(*yLow),
                      AxisLabel(*yHigh));
  }
  return Title() + QStringLiteral(": ") + (shown.isEmpty() ? QStringLiteral("кривых нет") : shown.join(QStringLiteral("; ")));
}

void Chart::SeriesChanged() {
  setAccessibleDescription(Description());
  if (!zoomed_) plot_->rescaleAxes();
  plot_->replot(QCustomPlot::rpQueuedReplot);
}

void Chart::MousePress(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = true;
    dragStart_ = event->pos();
    band_->setGeometry(QRect(dragStart_, QSize()));
    band_->show();
  } else if (event->button() == Qt::RightButton) {
    panning_ = true;
    // Cleared at each right press; the first movement sets it, and the release reads it to tell a
    // scroll from a click.
    panned_ = false;
    panLast_ = event->pos();
  }
}

void Chart::MouseMove(QMouseEvent* event) {
  // A drag up or to the left would give a negative size, hence the normalizing.
  if (dragging_) band_->setGeometry(QRect(dragStart_, event->pos()).normalized());
  if (panning_ && event->pos() != panLast_) {
    panned_ = true;
    QCPAxis* x = plot_->xAxis;
    QCPAxis* y = plot_->yAxis;
    // Shifts the range by the distance just dragged, so that the content follows the cursor. With
    // 0 to 10 over 100 pixels, a move of 10 pixels to the right shifts the range by -1, to -1 to
    // 9.
    x->moveRange(x->pixelToCoord(panLast_.x()) - x->pixelToCoord(event->pos().x()));
    y->moveRange(y->pixelToCoord(panLast_.y()) - y->pixelToCoord(event->pos().y()));
    panLast_ = event->pos();
    zoomed_ = true;
    plot_->replot(QCustomPlot::rpQueuedReplot);
  }
}

void Chart::MouseRelease(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && panning_) {
    panning_ = false;
    if (!panned_) menu_->popup(event->globalPosition().toPoint());
  }
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  band_->hide();
  const QPoint end = event->pos();
  const int dx = end.x() - dragStart_.x(), dy = end.y() - dragStart_.y();
  // Both distances must exceed the threshold: 16 by 40 pixels changes nothing, 17 by 17 counts.
  if (std::abs(dx) <= kDragThreshold || std::abs(dy) <= kDragThreshold) return;
  if (dx > 0 && dy > 0) {
    QCPAxis* x = plot_->xAxis;
    QCPAxis* y = plot_->yAxis;
    x->setRange(x->pixelToCoord(dragStart_.x()), x->pixelToCoord(end.x()));
    // Pixels grow downwards and values upwards, so the end of the drag gives the lower bound.
    y->setRange(y->pixelToCoord(end.y()), y->pixelToCoord(dragStart_.y()));
    zoomed_ = true;
  } else {
    // With the flag cleared, later points fit the axes again through SeriesChanged.
    zoomed_ = false;
    plot_->rescaleAxes();
  }
  plot_->replot(QCustomPlot::rpQueuedReplot);
}

}  // namespace rgr
