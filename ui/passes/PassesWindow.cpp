#include "PassesWindow.h"

#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "PassLog.h"
#include "grid/StringGrid.h"
#include "locale/LocaleNumberTexts.h"
#include "qcustomplot.h"

namespace rgr {

namespace {

constexpr int kColumns = 7;
constexpr int kColumnWidth = 130;
constexpr int kPlotWidth = 320;
constexpr int kTableFont = 12;  // pixels: a 15-digit estimate fits its column
const char* const kHeaders[kColumns] = {"Проход",     "Отрезков",  "Шаг h",      "Оценка I",
                                        "Разность d", "Отношение", "Погрешность"};
const QString kMark = QStringLiteral(" ✓");

QString Real(double v, int P) { return std::isnan(v) ? QString() : qt::RealText(v, P); }

// The points of one curve: pass against |value|, where it can stand on a logarithmic scale.
void SetCurve(QCPGraph& graph, const QList<PassLog::Row>& rows, double (*value)(const PassLog::Row&)) {
  QVector<double> xs, ys;
  for (const PassLog::Row& row : rows) {
    const double y = std::fabs(value(row));
    if (y > 0 && std::isfinite(y)) {
      xs << row.pass.pass;
      ys << y;
    }
  }
  graph.setData(xs, ys, true);
}

}  // namespace

PassesWindow::PassesWindow(const PassLog& log, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      log_(log),
      exact_(new QLabel),
      table_(new StringGrid(kColumns, MaxPasses + 1, nullptr, kColumnWidth)),
      plot_(new QCustomPlot),
      status_(new QLabel) {
  setWindowTitle(QStringLiteral("Проходы интеграла"));
  setAccessibleName(windowTitle());
  exact_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->setWordWrap(true);
  table_->SetSuggestedFileName(QStringLiteral("Проходы.csv"));
  QFont font = table_->font();
  font.setPixelSize(kTableFont);
  table_->setFont(font);
  table_->setAccessibleName(windowTitle());
  table_->Body()->setAccessibleName(windowTitle());
  for (int c = 0; c < kColumns; ++c) table_->SetCell(c, 0, QString::fromUtf8(kHeaders[c]));

  plot_->setAccessibleName(QStringLiteral("Разности и погрешности по проходам"));
  plot_->setMinimumSize(200, 200);
  plot_->yAxis->setScaleType(QCPAxis::stLogarithmic);
  plot_->yAxis->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
  plot_->yAxis->setNumberFormat(QStringLiteral("eb"));
  plot_->yAxis->setNumberPrecision(0);
  auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
  ticker->setTickStep(1);
  ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
  plot_->xAxis->setTicker(ticker);
  plot_->xAxis->setLabel(QStringLiteral("проход"));
  const struct {
    const char* name;
    QColor colour;
  } curves[] = {{"разность d", QColor(0, 0, 255)}, {"|погрешность|", QColor(255, 0, 0)}};
  for (const auto& c : curves) {
    QCPGraph* graph = plot_->addGraph();
    graph->setName(QString::fromUtf8(c.name));
    graph->setPen(QPen(c.colour, 1.5));
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 5));
  }
  plot_->legend->setVisible(true);

  // The table takes the width its columns need, the plot the rest; the user can move
  // the border, and a smaller window scrolls the table.
  auto* body = new QSplitter(Qt::Horizontal);
  body->addWidget(table_);
  body->addWidget(plot_);
  body->setStretchFactor(1, 1);
  body->setSizes({kColumns * kColumnWidth + 24, kPlotWidth});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(exact_);
  layout->addWidget(body, 1);
  layout->addWidget(status_);

  connect(&log, &PassLog::Changed, this, &PassesWindow::Refresh);
  Refresh();
}

QString PassesWindow::ExactText() const { return exact_->text(); }

QString PassesWindow::StatusText() const { return status_->text(); }

void PassesWindow::ShowAt(const QRect& frame) {
  show();
  if (!placed_) {
    placed_ = true;
    FitFrame(frame);
    // The frame's size is known only once the window manager has framed the window.
    QTimer::singleShot(200, this, [this, frame] { FitFrame(frame); });
  }
  raise();
  activateWindow();
}

void PassesWindow::FitFrame(const QRect& frame) {
  resize(frame.size() - (frameGeometry().size() - geometry().size()));
  // Where the window cannot be as small as asked, it moves back onto the screen.
  const QRect available = screen()->availableGeometry();
  const QSize outer = frameGeometry().size();
  move(std::clamp(frame.left(), available.left(), std::max(available.left(), available.right() + 1 - outer.width())),
       std::clamp(frame.top(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height())));
}

bool PassesWindow::event(QEvent* e) {
  // Drawn for the screen's density, as the main chart is.
  if (e->type() == QEvent::ScreenChangeInternal || e->type() == QEvent::Show) {
    plot_->setBufferDevicePixelRatio(devicePixelRatioF());
    plot_->replot(QCustomPlot::rpQueuedReplot);
  }
  return QWidget::event(e);
}

void PassesWindow::Refresh() {
  using qt::IntegerText;
  const QList<PassLog::Row>& rows = log_.Rows();
  for (int r = 1; r <= MaxPasses; ++r) {
    const bool shown = r <= rows.size();
    const PassLog::Row* row = shown ? &rows[r - 1] : nullptr;
    const bool marked = shown && row->pass.pass == log_.FoundPass() && log_.RunState() == PassLog::State::Found;
    table_->SetCell(0, r, shown ? IntegerText(row->pass.pass) + (marked ? kMark : QString()) : QString());
    table_->SetCell(1, r, shown ? IntegerText(row->pass.subintervals) : QString());
    table_->SetCell(2, r, shown ? Real(row->pass.h, 6) : QString());
    table_->SetCell(3, r, shown ? Real(row->pass.I, 15) : QString());
    table_->SetCell(4, r, shown ? Real(row->pass.d, 6) : QString());
    table_->SetCell(5, r, shown ? Real(row->ratio, 6) : QString());
    table_->SetCell(6, r, shown ? Real(row->error, 6) : QString());
  }

  const ExactIntegral* exact = log_.Exact();
  if (!exact)
    exact_->setText(QStringLiteral("Интеграл ещё не вычислялся: нажмите «Выполнить» в главном окне."));
  else if (exact->InRange())
    exact_->setText(QStringLiteral("Точное значение интеграла: ") + qt::RealText(exact->Value(), 15));
  else
    exact_->setText(QStringLiteral("Точное значение интеграла лежит вне диапазона чисел double."));

  const int done = int(rows.size());
  switch (log_.RunState()) {
    case PassLog::State::NoRun: status_->clear(); break;
    case PassLog::State::Running: status_->setText(QStringLiteral("Идёт вычисление…")); break;
    case PassLog::State::Found:
      status_->setText(QStringLiteral("Точность Eps достигнута на проходе %1 (отмечен ✓).").arg(log_.FoundPass()));
      break;
    case PassLog::State::NotFound:
      status_->setText(QStringLiteral("Точность Eps не достигнута за %1 проходов.").arg(done));
      break;
    case PassLog::State::Failed:
      status_->setText(QStringLiteral("Вычисление прервано ошибкой после прохода %1: %2").arg(done).arg(log_.Failure()));
      break;
    case PassLog::State::Cancelled:
      status_->setText(QStringLiteral("Вычисление отменено после прохода %1.").arg(done));
      break;
  }

  SetCurve(*plot_->graph(0), rows, [](const PassLog::Row& r) { return r.pass.d; });
  SetCurve(*plot_->graph(1), rows, [](const PassLog::Row& r) { return r.error; });
  plot_->rescaleAxes();
  // Room above and below the points on the logarithmic scale, half a decade each way.
  const QCPRange y = plot_->yAxis->range();
  if (y.lower > 0) plot_->yAxis->setRange(y.lower / 3, y.upper * 3);
  plot_->xAxis->setRange(0.5, std::max(done, 1) + 0.5);
  plot_->replot(QCustomPlot::rpQueuedReplot);
}

}  // namespace rgr
