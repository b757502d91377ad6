#include "PassesWindow.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "qcustomplot.h"
#include "report/DrawPlot.h"
#include "report/PassPlot.h"
#include "report/RecordTexts.h"
#include "run/RunRecord.h"
#include "ui/FrameFit.h"
#include "ui/grid/StringGrid.h"
#include "ui/settings/ProgramSettings.h"

namespace rgr {

namespace {

// Columns wide enough for their texts at the table's font: 15 digits for the estimates.
const int kColumnWidths[] = {70, 80, 90, 150, 90, 90, 80, 95, 150, 105};
constexpr int kPlotWidth = 360;
constexpr int kTableFont = 12;  // pixels
const QString kPlaceKey = QStringLiteral("passesWindow/geometry");

}  // namespace

PassesWindow::PassesWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      exact_(new QLabel),
      table_(new StringGrid(int(PassHeaders().size()), MaxPasses + 1, nullptr)),
      plot_(new QCustomPlot),
      status_(new QLabel),
      roundOff_(new QLabel),
      keep_(new QPushButton(QStringLiteral("Закрепить"))),
      remove_(new QPushButton(QStringLiteral("Открепить"))),
      keptList_(new QListWidget) {
  setWindowTitle(QStringLiteral("Проходы интеграла"));
  setAccessibleName(windowTitle());
  for (QLabel* label : {exact_, status_, roundOff_}) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
  }
  exact_->setAccessibleName(QStringLiteral("Запуск и точное значение"));
  status_->setAccessibleName(QStringLiteral("Чем закончился запуск"));
  roundOff_->setAccessibleName(QStringLiteral("Где верх берут ошибки округления"));
  roundOff_->setToolTip(RoundOffWhy());
  roundOff_->setAccessibleDescription(RoundOffWhy());
  table_->SetSuggestedFileName(QStringLiteral("Проходы.csv"));
  QFont font = table_->font();
  font.setPixelSize(kTableFont);
  table_->setFont(font);
  table_->setAccessibleName(windowTitle());
  table_->Body()->setAccessibleName(windowTitle());
  const QStringList headers = PassHeaders(), tips = PassHeaderTips();
  for (int c = 0; c < headers.size(); ++c) {
    table_->SetCell(c, 0, headers[c]);
    table_->SetCellTip(c, 0, tips.value(c));
    table_->SetColumnWidth(c, kColumnWidths[c]);
  }

  plot_->setAccessibleName(QStringLiteral("Разности и погрешности по проходам"));
  plot_->setMinimumSize(kPlotWidth, 200);
  SetUpPassPlot(*plot_);

  keep_->setToolTip(QStringLiteral("Оставить кривые этого запуска на графике, чтобы сравнить их со следующими "
                                   "(до %1 запусков)").arg(MaxKept));
  remove_->setToolTip(QStringLiteral("Убрать с графика кривые выбранного запуска"));
  keptList_->setAccessibleName(QStringLiteral("Закреплённые запуски"));
  keptList_->setMaximumHeight(4 * keptList_->fontMetrics().height() + 12);
  connect(keep_, &QPushButton::clicked, this, [this] { KeepRun(); });
  connect(remove_, &QPushButton::clicked, this, [this] { RemoveKept(keptList_->currentRow()); });
  connect(keptList_, &QListWidget::currentRowChanged, this, [this](int row) { remove_->setEnabled(row >= 0); });
  auto* keptButtons = new QHBoxLayout;
  keptButtons->addWidget(keep_);
  keptButtons->addWidget(remove_);
  keptButtons->addStretch(1);
  auto* side = new QWidget;
  auto* sideLayout = new QVBoxLayout(side);
  sideLayout->setContentsMargins(0, 0, 0, 0);
  sideLayout->addWidget(plot_, 1);
  sideLayout->addLayout(keptButtons);
  sideLayout->addWidget(keptList_);

  // The table takes the width its columns need, the plot the rest; the user can move
  // the border, and a smaller window scrolls the table.
  int tableWidth = 24;
  for (int w : kColumnWidths) tableWidth += w;
  auto* body = new QSplitter(Qt::Horizontal);
  body->addWidget(table_);
  body->addWidget(side);
  body->setStretchFactor(1, 1);
  body->setSizes({tableWidth, kPlotWidth});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(exact_);
  layout->addWidget(body, 1);
  layout->addWidget(status_);
  layout->addWidget(roundOff_);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  ShowRun(nullptr);
}

void PassesWindow::ShowRun(std::shared_ptr<const RunRecord> run) {
  run_ = std::move(run);
  const QList<QStringList> rows = run_ ? PassRows(*run_) : QList<QStringList>();
  for (int r = 1; r <= MaxPasses; ++r)
    for (int c = 0; c < table_->ColCount(); ++c) table_->SetCell(c, r, rows.value(r - 1).value(c));
  table_->SetHighlightedRow(run_ && run_->foundPass > 0 ? run_->foundPass : -1);
  const QString label = run_ ? RunLabel(*run_) : QString();
  setWindowTitle(run_ ? QStringLiteral("Проходы интеграла — ") + label : QStringLiteral("Проходы интеграла"));
  exact_->setText(run_ ? label + QStringLiteral(". ") + rgr::ExactText(run_.get()) : rgr::ExactText(nullptr));
  status_->setText(run_ ? QString::fromStdU16String(EndingText(*run_)) : QString());
  roundOff_->setText(run_ ? RoundOffNote(*run_) : QString());
  roundOff_->setVisible(!roundOff_->text().isEmpty());
  ShowCurves();
}

void PassesWindow::KeepRun() {
  if (!run_ || !run_->Ended() || kept_.size() >= MaxKept) return;
  kept_ << run_;
  keptList_->addItem(RunLabel(*run_));
  ShowCurves();
}

void PassesWindow::RemoveKept(int index) {
  if (index < 0 || index >= kept_.size()) return;
  kept_.removeAt(index);
  delete keptList_->takeItem(index);
  ShowCurves();
}

void PassesWindow::ShowCurves() {
  QList<const RunRecord*> kept;
  for (const auto& k : kept_) kept << k.get();
  ShowPassCurves(*plot_, run_.get(), kept);
  plot_->replot(QCustomPlot::rpQueuedReplot);
  keep_->setEnabled(run_ && run_->Ended() && kept_.size() < MaxKept && !kept_.contains(run_));
  remove_->setEnabled(keptList_->currentRow() >= 0);
}

QString PassesWindow::ExactText() const { return exact_->text(); }

QString PassesWindow::RoundOffText() const { return roundOff_->text(); }

QString PassesWindow::StatusText() const { return status_->text(); }

void PassesWindow::ShowAt(const QRect& frame) {
  show();
  if (!placed_) {
    placed_ = true;
    const QByteArray kept = ProgramSettings()->value(kPlaceKey).toByteArray();
    if (kept.isEmpty() || !restoreGeometry(kept)) {
      FitFrame(frame);
      FitWhenFramed(*this, [this, frame] { FitFrame(frame); });
    }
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
  // Its place and size for the next session; restoreGeometry keeps it on a screen.
  if (e->type() == QEvent::Hide || e->type() == QEvent::Close) ProgramSettings()->setValue(kPlaceKey, saveGeometry());
  if (e->type() == QEvent::ScreenChangeInternal || e->type() == QEvent::Show) DrawAtDensity(*plot_, devicePixelRatioF());
  return QWidget::event(e);
}

}  // namespace rgr
