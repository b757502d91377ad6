#include "PassesWindow.h"

#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "run/RunRecord.h"
#include "grid/StringGrid.h"
#include "passtable/PassTable.h"
#include "qcustomplot.h"

namespace rgr {

namespace {

constexpr int kColumnWidth = 130;
constexpr int kPlotWidth = 320;
constexpr int kTableFont = 12;  // pixels: a 15-digit estimate fits its column

}  // namespace

PassesWindow::PassesWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      exact_(new QLabel),
      table_(new StringGrid(int(PassHeaders().size()), MaxPasses + 1, nullptr, kColumnWidth)),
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
  const QStringList headers = PassHeaders();
  for (int c = 0; c < headers.size(); ++c) table_->SetCell(c, 0, headers[c]);

  plot_->setAccessibleName(QStringLiteral("Разности и погрешности по проходам"));
  plot_->setMinimumSize(200, 200);
  SetUpPassPlot(*plot_);

  // The table takes the width its columns need, the plot the rest; the user can move
  // the border, and a smaller window scrolls the table.
  auto* body = new QSplitter(Qt::Horizontal);
  body->addWidget(table_);
  body->addWidget(plot_);
  body->setStretchFactor(1, 1);
  body->setSizes({int(headers.size()) * kColumnWidth + 24, kPlotWidth});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(exact_);
  layout->addWidget(body, 1);
  layout->addWidget(status_);
  ShowRun(nullptr);
}

void PassesWindow::ShowRun(std::shared_ptr<const RunRecord> run) {
  run_ = std::move(run);
  const QList<QStringList> rows = run_ ? PassRows(*run_) : QList<QStringList>();
  for (int r = 1; r <= MaxPasses; ++r)
    for (int c = 0; c < table_->ColCount(); ++c) table_->SetCell(c, r, rows.value(r - 1).value(c));
  exact_->setText(rgr::ExactText(run_.get()));
  status_->setText(run_ ? QString::fromStdU16String(EndingText(*run_)) : QString());
  ShowPassCurves(*plot_, run_.get());
  plot_->replot(QCustomPlot::rpQueuedReplot);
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

}  // namespace rgr
