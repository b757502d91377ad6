#include "PassesWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "HowToRead.h"
#include "PassTable.h"
#include "qcustomplot.h"
#include "report/record/DrawPlot.h"
#include "report/record/PassPlot.h"
#include "report/record/RecordTexts.h"
#include "run/RunRecord.h"
#include "ui/FrameFit.h"
#include "ui/KeptGeometry.h"
#include "ui/settings/ProgramSettings.h"

namespace rgr {

namespace {

constexpr int kPlotWidth = 300, kPlotHeight = 180;  // the least the plot reads at
constexpr int kLeastNoteLines = 5;  // a note and the start of the next in sight
constexpr int kMostOwnEntries = 6;  // d, the error, Richardson's error, Eps and the two slopes
constexpr int kTableFont = 11;                     // pixels
constexpr int kShortDigits = 3;  // of the differences and errors: their size is what they tell
const QString kPlaceKey = QStringLiteral("passesWindow/geometry");
const QString kNotesBorderKey = QStringLiteral("passesWindow/notesBorder");
const QString kTitle = QStringLiteral("Проходы интеграла");

// A number typed thousands of digits long is one word that no label can wrap: it would
// make the label, and so the window, as wide. Its first and last digits are shown.
QString WithLongWordsShortened(const QString& text) {
  constexpr int kLongest = 40, kHead = 24, kTail = 12;
  static const QRegularExpression word(QStringLiteral("\\S{%1,}").arg(kLongest + 1));
  QString shown = text;
  for (qsizetype from = 0;;) {
    const QRegularExpressionMatch m = word.match(shown, from);
    if (!m.hasMatch()) return shown;
    const QString w = m.captured();
    const QString shortened = w.left(kHead) + QStringLiteral("…") + w.right(kTail);
    shown.replace(m.capturedStart(), m.capturedLength(), shortened);
    from = m.capturedStart() + shortened.size();
  }
}

QLabel* NoteLabel(const QString& description) {
  auto* label = new QLabel;
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::StrongFocus);  // Tab reaches it and a screen reader reads it
  label->setWordWrap(true);
  // Its text is what a screen reader reads as its name; the description says what it is.
  label->setAccessibleDescription(description);
  return label;
}

// A run shown in place of another starts at its first pass; the same run's new passes do not.
bool AnotherRun(const RunRecord* shown, const RunRecord* run) {
  return !shown || !run || shown->WhenMs() != run->WhenMs() || run->passes.size() < shown->passes.size();
}

bool SameCurves(const RunRecord& a, const RunRecord& b) {
  const std::size_t common = std::min(a.passes.size(), b.passes.size());
  if (common == 0) return false;
  for (std::size_t k = 0; k < common; ++k)
    if (a.passes[k].report.d != b.passes[k].report.d || a.passes[k].report.I != b.passes[k].report.I) return false;
  return true;
}

}  // namespace

PassesWindow::PassesWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      exact_(NoteLabel(QStringLiteral("Запуск: C, D, Eps и Km, и точное значение интеграла по первообразной"))),
      table_(new PassTable),
      plot_(new QCustomPlot),
      body_(new QSplitter),
      status_(NoteLabel(QStringLiteral("Чем закончился запуск"))),
      steady_(NoteLabel(QStringLiteral("С какого прохода в силе правило Рунге"))),
      roundOff_(NoteLabel(Unmarked(RoundOffWhy()))),
      entries_(NoteLabel(QStringLiteral("Чего можно не ждать от введённых чисел"))),
      keep_(new QPushButton(QStringLiteral("Закрепить"))),
      remove_(new QPushButton(QStringLiteral("Открепить"))),
      keptList_(new QListWidget),
      howToRead_(new HowToRead),
      keptNote_(NoteLabel(QStringLiteral("Какие закреплённые кривые совпадают"))) {
  roundOff_->setToolTip(Unmarked(RoundOffWhy()));
  QFont font = table_->font();
  font.setPixelSize(kTableFont);
  // A condensed face, the header's too (the platform gives headers a font of their
  // own): all the columns fit beside the main window on a 2560×1440 screen at 2×.
  font.setStretch(QFont::Condensed);
  table_->setFont(font);
  table_->horizontalHeader()->setFont(font);
  table_->setAccessibleName(QStringLiteral("Таблица проходов"));
  table_->setMinimumSize(200, 120);

  plot_->setAccessibleName(QStringLiteral("Разности и погрешности по проходам"));
  plot_->setMinimumSize(kPlotWidth, kPlotHeight);
  SetUpPassPlot(*plot_);
  // The legend under the plot, so that kept runs never cover the curves.
  plot_->axisRect()->insetLayout()->take(plot_->legend);
  plot_->plotLayout()->addElement(1, 0, plot_->legend);
  plot_->plotLayout()->setRowStretchFactor(1, 0.001);
  plot_->legend->setFillOrder(QCPLegend::foColumnsFirst);
  plot_->legend->setWrap(2);

  keep_->setToolTip(QStringLiteral("Оставить кривые этого запуска на графике, чтобы сравнить их со следующими "
                                   "(до %1 запусков)").arg(MaxKept));
  remove_->setToolTip(QStringLiteral("Убрать с графика кривые выбранного запуска"));
  keptList_->setAccessibleName(QStringLiteral("Закреплённые запуски"));
  keptList_->setToolTip(QStringLiteral("Сплошная линия цвета запуска — разность d, штриховая — погрешность. "
                                       "Delete убирает выбранный запуск."));
  keptList_->setAccessibleDescription(keptList_->toolTip());
  auto* remove = new QShortcut(QKeySequence::Delete, keptList_, nullptr, nullptr, Qt::WidgetShortcut);
  connect(remove, &QShortcut::activated, this, [this] { RemoveKept(keptList_->currentRow()); });
  keptList_->setMaximumHeight(4 * keptList_->fontMetrics().height() + 12);
  connect(keep_, &QPushButton::clicked, this, [this] { KeepRun(); });
  connect(remove_, &QPushButton::clicked, this, [this] { RemoveKept(keptList_->currentRow()); });
  connect(keptList_, &QListWidget::currentRowChanged, this, [this](int row) { remove_->setEnabled(row >= 0); });
  auto* keptButtons = new QHBoxLayout;
  keptButtons->addWidget(keep_);
  keptButtons->addWidget(remove_);
  keptButtons->addStretch(1);
  // The buttons above the plot and the notes in a scrolling strip under the table: a note
  // coming or going moves no button and never squeezes the table below its least.
  auto* side = new QWidget;
  auto* sideLayout = new QVBoxLayout(side);
  sideLayout->setContentsMargins(0, 0, 0, 0);
  sideLayout->addLayout(keptButtons);
  sideLayout->addWidget(plot_, 1);
  sideLayout->addWidget(keptList_);
  sideLayout->addWidget(keptNote_);

  auto* notes = new QWidget;
  auto* notesLayout = new QVBoxLayout(notes);
  notesLayout->setContentsMargins(0, 0, 0, 0);
  for (QLabel* note : {status_, steady_, roundOff_, entries_}) notesLayout->addWidget(note);
  notesLayout->addWidget(howToRead_);
  notesLayout->addStretch(1);
  auto* notesStrip = new QScrollArea;
  notesStrip->setWidget(notes);
  notesStrip->setWidgetResizable(true);
  notesStrip->setFrameShape(QFrame::NoFrame);
  notesStrip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  notesStrip->setFocusPolicy(Qt::NoFocus);  // Tab goes to the notes themselves, which are read
  notesStrip->setMinimumHeight(kLeastNoteLines * fontMetrics().lineSpacing());
  lesson_ = new QSplitter(Qt::Vertical);
  lesson_->addWidget(table_);
  lesson_->addWidget(notesStrip);
  lesson_->setChildrenCollapsible(false);
  lesson_->setStretchFactor(0, 1);
  lesson_->setSizes({1000, 7 * fontMetrics().height()});  // the table takes what the notes leave

  body_->addWidget(lesson_);
  body_->addWidget(side);
  body_->setChildrenCollapsible(false);
  body_->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);  // the table's columns need the room
  layout->addWidget(exact_);
  layout->addWidget(body_, 1);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  ShowRun(nullptr);
  table_->setFocus();  // it opens in its table, though the note above it takes the focus too
}

void PassesWindow::ShowRun(std::shared_ptr<const RunRecord> run) {
  const bool another = AnotherRun(run_.get(), run.get());
  run_ = std::move(run);
  table_->ShowRows(run_ ? PassRows(*run_, kShortDigits) : QList<QStringList>(), run_ ? run_->foundPass : 0, another);
  const QString label = run_ ? RunLabel(*run_) : QString();
  setWindowTitle(run_ ? kTitle + QStringLiteral(" — ") + label : kTitle);
  setAccessibleName(windowTitle());
  exact_->setText(WithLongWordsShortened(run_ ? label + QStringLiteral(". ") + rgr::ExactText(run_.get())
                                              : rgr::ExactText(nullptr)));
  status_->setText(WithLongWordsShortened(run_ ? QString::fromStdU16String(EndingText(*run_)) : QString()));
  steady_->setText(run_ ? SteadyRatioNote(*run_) : QString());
  roundOff_->setText(run_ ? RoundOffNote(*run_) : QString());
  entries_->setText(WithLongWordsShortened(run_ ? EntriesNote(*run_) : QString()));
  for (QLabel* note : {status_, steady_, roundOff_, entries_}) note->setVisible(!note->text().isEmpty());
  ShowCurves();
  ArrangeBody();
}

bool PassesWindow::Keepable() const {
  return run_ && run_->Ended() && !run_->passes.empty() && run_->ending != RunRecord::Ending::Refused &&
         kept_.size() < MaxKept && !kept_.contains(run_);
}

void PassesWindow::KeepRun() {
  if (!Keepable()) return;
  int place = 0;
  while (places_.contains(place)) ++place;
  kept_ << run_;
  places_ << place;
  QPixmap swatch(12, 12);
  swatch.fill(KeptColour(place));
  keptList_->addItem(new QListWidgetItem(QIcon(swatch), WithLongWordsShortened(RunLabel(*run_))));
  ShowCurves();
}

void PassesWindow::RemoveKept(int index) {
  if (index < 0 || index >= kept_.size()) return;
  kept_.removeAt(index);
  places_.removeAt(index);
  delete keptList_->takeItem(index);
  ShowCurves();
}

void PassesWindow::ShowCurves() {
  QList<const RunRecord*> kept(MaxKept, nullptr);
  for (int i = 0; i < kept_.size(); ++i) kept[places_[i]] = kept_[i].get();
  ShowPassCurves(*plot_, run_.get(), kept);
  // Kept runs lengthen the legend and bring their list under the plot, which would
  // squeeze its data to a strip: its least height then grows by half again its legend's,
  // which leaves the data a third of the pane at least.
  // Counted for the most entries a run shows (Eps among them), so that no run moves the
  // buttons.
  const int entries = kMostOwnEntries + int(kept_.size());
  const int rows = (entries + plot_->legend->wrap() - 1) / plot_->legend->wrap();
  const int rowHeight = plot_->legend->item(0)->minimumOuterSizeHint().height() + plot_->legend->rowSpacing();
  const int legendHeight = rows * rowHeight;
  plot_->setMinimumHeight(kept_.isEmpty() ? kPlotHeight : kPlotHeight + legendHeight * 3 / 2);
  plot_->replot(QCustomPlot::rpQueuedReplot);
  keep_->setEnabled(Keepable());
  remove_->setEnabled(keptList_->currentRow() >= 0);
  keptList_->setVisible(!kept_.isEmpty());  // the plot's room until a run is kept
  keptNote_->setText(WithLongWordsShortened(CoincidingNote()));
  keptNote_->setVisible(!keptNote_->text().isEmpty());
}

QString PassesWindow::CoincidingNote() const {
  // The same C and D make the same passes, whatever Eps and Km: their curves lie on each
  // other as far as the shorter run goes.
  QStringList same;
  for (int i = 0; i < kept_.size(); ++i)
    for (int j = i + 1; j < kept_.size(); ++j)
      if (SameCurves(*kept_[i], *kept_[j]))
        same << QStringLiteral("«%1» и «%2»").arg(RunLabel(*kept_[i]), RunLabel(*kept_[j]));
  // The current run's curves, drawn above, hide a kept run's that they coincide with.
  QStringList under;
  for (const auto& k : kept_)
    if (run_ && SameCurves(*run_, *k)) under << QStringLiteral("«%1»").arg(RunLabel(*k));
  QStringList notes;
  if (!same.isEmpty())
    notes << QStringLiteral("Совпадают кривые запусков %1 (на общих проходах): у них те же C и D.")
                 .arg(same.join(QStringLiteral(", ")));
  if (!under.isEmpty())
    notes << QStringLiteral("Кривые текущего запуска закрывают совпадающие с ними кривые %1.")
                 .arg(under.join(QStringLiteral(", ")));
  return notes.join(u' ');
}

QString PassesWindow::KeptNote() const { return keptNote_->text(); }

QString PassesWindow::ExactText() const { return exact_->text(); }

QString PassesWindow::StatusText() const { return status_->text(); }

QString PassesWindow::SteadyRatioText() const { return steady_->text(); }

QString PassesWindow::RoundOffText() const { return roundOff_->text(); }

QString PassesWindow::EntriesText() const { return entries_->text(); }

bool PassesWindow::Stacked() const { return body_->orientation() == Qt::Vertical; }

void PassesWindow::ArrangeBody() {
  // Beside each other where the table's shown columns and the plot both fit, else the
  // plot under the table, each keeping its share.
  const int room = body_->width(), besidePlot = room - body_->handleWidth() - kPlotWidth;
  table_->FitOptionalColumns(besidePlot);
  if (table_->ShownWidth() > besidePlot) table_->FitOptionalColumns(room);
  const int tableWidth = table_->ShownWidth();
  const Qt::Orientation wanted = tableWidth <= besidePlot ? Qt::Horizontal : Qt::Vertical;
  if (wanted != body_->orientation()) {
    body_->setOrientation(wanted);
    // Stacked, the table a little more than half the height, the plot the rest, also as
    // the window grows; beside, the plot takes what the table leaves.
    const bool stacked = wanted == Qt::Vertical;
    body_->setStretchFactor(0, stacked ? 11 : 0);
    body_->setStretchFactor(1, stacked ? 9 : 1);
    if (stacked) body_->setSizes({body_->height() * 11 / 20, body_->height() * 9 / 20});
  }
  if (wanted == Qt::Horizontal && body_->sizes().value(0) < tableWidth)
    body_->setSizes({tableWidth, room - tableWidth});
}

void PassesWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  ArrangeBody();
}

void PassesWindow::ShowAt(const QRect& frame) {
  show();
  if (!placed_) {
    placed_ = true;
    const QByteArray kept = ProgramSettings()->value(kPlaceKey).toByteArray();
    if (!RestoreWithinScreen(*this, kept)) {
      FitFrame(frame);
      FitWhenFramed(*this, [this, frame] { FitFrame(frame); });
    }
    lesson_->restoreState(ProgramSettings()->value(kNotesBorderKey).toByteArray());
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
  // Its place and size for the next session; RestoreWithinScreen keeps it on a screen.
  // Where the student put the border over the notes goes with it.
  if (e->type() == QEvent::Hide || e->type() == QEvent::Close) {
    ProgramSettings()->setValue(kPlaceKey, saveGeometry());
    ProgramSettings()->setValue(kNotesBorderKey, lesson_->saveState());
  }
  if (e->type() == QEvent::ScreenChangeInternal || e->type() == QEvent::Show) DrawAtDensity(*plot_, devicePixelRatioF());
  return QWidget::event(e);
}

}  // namespace rgr
