/*
 * Reads a class's answers, checks them on a worker thread and keeps the result in `class_`, which
 * the table, the reports and the summary draw on. Opening a file, dropping one, picking a sheet
 * and changing the tolerance lead to `Check`, which reads, refuses or checks, and hands over to
 * `ShowClass`. `class_` is replaced there alone, so a failed or cancelled check leaves the earlier
 * class in place. Checking and report writing go through `Busy`, which disables the steps, since
 * both let this thread answer events while they work.
 */
#include "TeacherWindow.h"

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>

#include "ClassReportsDialog.h"
#include "ClassTable.h"
#include "HandOutDialog.h"
#include "ToleranceDialog.h"
#include "classwork/variants/VariantsFile.h"
#include "classwork/variants/VisibleText.h"
#include "tables/Summary.h"
#include "platform/ApplicationTitle.h"
#include "platform/DecimalSeparator.h"
#include "platform/LocaleNumberTexts.h"
#include "platform/QtText.h"
#include "platform/VariantsSource.h"
#include "platform/posix/InputBytes.h"
#include "platform/posix/SystemReason.h"
#include "report/Report.h"
#include "report/ReportTasks.h"
#include "report/StudentReport.h"
#include "ui/Application.h"
#include "ui/BackgroundRun.h"
#include "ui/KeptGeometry.h"
#include "ui/handlers/Handler.h"
#include "ui/help/HelpWindow.h"
#include "ui/saving/SaveDialog.h"
#include "ui/settings/ProgramSettings.h"

namespace rgr {

namespace {

// Added below a refusal in `Check`, where the file was read but holds nothing to check; a file
// that could not be read gets its own advice instead.
const QString kWhatToOpen = QStringLiteral(
    "Откройте таблицу класса (.xlsx, .ods, .csv или текст): в первой строке — названия столбцов "
    "C, D, Eps, Km, Xn, Dx, N, An, Ak, Da и «Ответ», ниже — строка на студента.");

QString Named(const QString& path) { return u'«' + QFileInfo(path).fileName() + u'»'; }

// The class checked on a thread of its own while this one shows how far it has come;
// nothing when the teacher calls it off, or the program quits meanwhile.
std::optional<CheckedClass> CheckInBackground(QWidget* parent, const VariantsFile& file, char16_t separator,
                                              double tolerance) {
  // The dialog's maximum, and the total that the label counts towards.
  const int total = VariantCount(file);
  // Shared by the two threads: the worker writes `done` and reads `calledOff`, this one does the
  // reverse. Both are atomic, so no lock is needed.
  std::atomic<int> done{0};
  std::atomic<bool> calledOff{false};
  QProgressDialog progress(QStringLiteral("Проверяются ответы…"), QStringLiteral("Отмена"), 0, total, parent);
  progress.setWindowTitle(TeacherWindow::Caption());
  progress.setWindowModality(Qt::WindowModal);
  // A check expected to end within half a second shows no dialog at all.
  progress.setMinimumDuration(500);
  // Reaching the maximum must not reset or hide the dialog: the last answer may be counted before
  // the worker has returned, and the wait ends with the watcher, not with the bar.
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  progress.setMinimumWidth(progress.fontMetrics().averageCharWidth() * 48);  // the title in full
  QObject::connect(&progress, &QProgressDialog::canceled, [&calledOff] { calledOff = true; });
  // Progress is polled ten times a second from this thread, as the worker may not touch widgets;
  // it leaves its count in `done` and goes on.
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    if (progress.wasCanceled()) calledOff = true;  // by Esc or the close box as well
    progress.setLabelText(QStringLiteral("Проверено %1 из %2").arg(done.load()).arg(total));
    progress.setValue(done);
  });
  tick.start(100);
  QFutureWatcher<std::optional<CheckedClass>> watcher;
  QEventLoop loop;
  // Connected before `setFuture`, so that even a check that ends at once is heard. The signal
  // comes through this thread's events, so it quits the loop once that runs.
  QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
  const std::u16string caption = ApplicationTitle().toStdU16String();
  // The lambda holds `file`, `caption` and the two atomics by reference, so this function must not
  // return before the worker has ended. Its inner callback takes the count so far and answers
  // whether to go on.
  watcher.setFuture(QtConcurrent::run([&] {
    return CheckClass(file, caption, separator, tolerance, [&](int sofar, int) {
      done = sofar;
      return !calledOff;
    });
  }));
  // The main window gets its events here too, even before the dialog has appeared; that is why
  // `Check` calls this inside `Busy`.
  loop.exec();
  // Left early when the program quits: the check is called off and waited for.
  calledOff = !watcher.isFinished() || calledOff;
  // Needed after an early exit from the loop: returning now would destroy the locals the worker
  // still uses.
  watcher.waitForFinished();
  // The flag comes before the result, so a cancel that arrives just as the last answer is checked
  // still drops the class.
  return calledOff ? std::nullopt : watcher.result();
}

// The variant's entries with the main window's decimal mark where the file had the other.
EntryTexts InWindowsMark(const CheckedVariant& checked) {
  // A copy, as the checked class is shared and stays as it was read. With a file in "." and a
  // window in ",", "0.5" becomes "0,5"; integer entries are left alone.
  EntryTexts entries = checked.variant.entries;
  const char16_t shown = DecimalSeparator();
  for (int i = 0; i < EntryCount; ++i)
    if (!Entries[std::size_t(i)].integer)
      std::replace(entries[std::size_t(i)].begin(), entries[std::size_t(i)].end(), checked.run.separator, shown);
  return entries;
}

}  // namespace

QString TeacherWindow::Caption() { return QStringLiteral("Проверка работ"); }

TeacherWindow::TeacherWindow(VariantOpener openVariant) : openVariant_(std::move(openVariant)) {
  setWindowTitle(Caption());
  setAcceptDrops(true);
  // Makes an action and lists it in `steps_`, which is what lets `EnableSteps` switch it off
  // during a long step. An action made without it, such as those for closing and help, stays
  // enabled.
  const auto step = [this](const char* text, QKeySequence keys, auto what) {
    auto* action = new QAction(QString::fromUtf8(text), this);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, Handler(what));
    steps_ << action;
    return action;
  };
  QAction* handOut = step("Раздать варианты…", QKeySequence::New, [this] { HandOut(); });
  QAction* open = step("Открыть ответы…", QKeySequence::Open, [this] { AskAndOpenAnswers(); });
  reports_ = step("Отчёты…", QKeySequence(Qt::CTRL | Qt::Key_R), [this] { WriteReports(); });
  summary_ = step("Сохранить сводку…", QKeySequence::Save, [this] { SaveSummary(); });
  QAction* tolerance = step("Допуск…", QKeySequence(), [this] { ChangeTolerance(); });
  auto* close = new QAction(QStringLiteral("Закрыть"), this);
  close->setShortcut(QKeySequence::Close);
  connect(close, &QAction::triggered, this, &QWidget::close);
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
  file->addActions({handOut, open, reports_, summary_});
  file->addSeparator();
  file->addAction(close);
  // Named so by the reasons that suggest a tolerance (Verdict.h).
  menuBar()->addMenu(QStringLiteral("&Проверка"))->addAction(tolerance);
  auto* help = new QAction(QStringLiteral("Справка"), this);
  help->setShortcut(QKeySequence::HelpContents);
  connect(help, &QAction::triggered, this, [this] {
    // Made at the first call and used again afterwards; as a child of this window it is deleted
    // with it.
    if (!help_) help_ = new HelpWindow(this);
    help_->ShowPage(QStringLiteral("teacher"));
  });
  menuBar()->addMenu(QStringLiteral("&Справка"))->addAction(help);
  QToolBar* tools = addToolBar(QStringLiteral("Шаги"));
  tools->setMovable(false);
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tools->addActions({handOut, open, reports_, summary_});

  tally_ = new QLabel(QStringLiteral("Откройте файл с ответами класса: «Открыть ответы…» или перетащите его в это окно."));
  tally_->setWordWrap(true);
  tally_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  tally_->setFocusPolicy(Qt::StrongFocus);  // Tab reaches it and a screen reader reads it
  QFont bigger = tally_->font();
  bigger.setPointSizeF(bigger.pointSizeF() * 1.25);
  bigger.setBold(true);
  tally_->setFont(bigger);
  notes_ = new QLabel;
  notes_->setWordWrap(true);
  notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  notes_->setTextFormat(Qt::PlainText);  // a name in a note is no markup
  notes_->hide();
  // A workbook of several classes is read at the first that holds one; another is chosen here.
  sheet_ = new QComboBox;
  sheet_->setAccessibleName(QStringLiteral("Лист книги"));
  sheet_->setToolTip(QStringLiteral("Лист книги, ответы с которого проверяются"));
  sheet_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  connect(sheet_, &QComboBox::activated, this, Handler([this] { ChooseSheet(sheet_->currentText()); }));
  auto* sheetLabel = new QLabel(QStringLiteral("Лист:"));
  sheetLabel->setBuddy(sheet_);
  sheetRow_ = new QWidget;
  auto* sheetRow = new QHBoxLayout(sheetRow_);
  sheetRow->setContentsMargins(0, 0, 0, 0);
  sheetRow->addWidget(sheetLabel);
  sheetRow->addWidget(sheet_);
  sheetRow->addStretch(1);
  sheetRow_->hide();
  model_ = new ClassTable(this);
  sorted_ = new ClassOrder(this);
  sorted_->setSourceModel(model_);
  table_ = new QTableView;
  table_->setModel(sorted_);
  table_->setSortingEnabled(true);
  // Turning sorting on sorts by the header's current column at once. Column -1 takes that back, so
  // the rows keep the model's order until a header is clicked.
  table_->sortByColumn(-1, Qt::AscendingOrder);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);  // rows as tall as their wrapped text
  table_->setWordWrap(true);
  table_->setAccessibleName(QStringLiteral("Работы класса"));
  table_->setToolTip(QStringLiteral("Двойной щелчок открывает вариант в главном окне"));
  connect(table_, &QTableView::activated, this, Handler([this] { OpenVariant(table_->currentIndex()); }));
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(tally_);
  layout->addWidget(notes_);
  layout->addWidget(sheetRow_);
  layout->addWidget(table_, 1);
  setCentralWidget(central);
  // Has to follow the making of `sheet_` and the filling of `steps_`, both of which it uses. With
  // no class yet, it leaves the reports and the summary disabled.
  EnableSteps(false);
  // The first call creates the bar, so the layout has its height from the start and does not jump
  // at the first message.
  statusBar();
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  if (!RestoreWithinScreen(*this, settings->value(QStringLiteral("teacher/geometry")).toByteArray())) {
    // A laptop's screen, at any scale, holds it whole.
    const QSize room = screen()->availableGeometry().size() * 9 / 10;
    // With 960 by 540 available, `room` is 864 by 486 and is taken whole; with 1920 by 1040 it is
    // 1728 by 936, and 900 by 600 is used.
    resize(std::min(900, room.width()), std::min(600, room.height()));
  }
}

void TeacherWindow::closeEvent(QCloseEvent* event) {
  ProgramSettings()->setValue(QStringLiteral("teacher/geometry"), saveGeometry());
  QMainWindow::closeEvent(event);
}

TeacherWindow::~TeacherWindow() = default;

void TeacherWindow::EnableSteps(bool busy) {
  // Worked out afresh from `busy` and `class_` at each call, so it may be repeated freely. Without
  // a class just `reports_` and `summary_` are held back; while busy, the whole list is.
  for (QAction* a : steps_) a->setEnabled(!busy && (class_ != nullptr || (a != reports_ && a != summary_)));
  sheet_->setEnabled(!busy);
}

template <class Step>
auto TeacherWindow::Busy(Step step) {
  // The steps come back on in the destructor of `again`, after `step` has returned its value or
  // thrown. Calls must not be nested: the end of the inner one would enable the steps while the
  // outer still runs.
  EnableSteps(true);
  struct Again {
    TeacherWindow* w;
    ~Again() { w->EnableSteps(false); }
  } again{this};
  return step();
}

void TeacherWindow::HandOut() {
  HandOutDialog dialog(this);
  dialog.exec();
  if (dialog.SavedAny()) statusBar()->showMessage(QStringLiteral("Варианты сохранены"));
}

void TeacherWindow::AskAndOpenAnswers() {
  const QString key = QStringLiteral("teacher/folder");
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Ответы класса"), ProgramSettings()->value(key, QDir::homePath()).toString(),
      QStringLiteral("Таблицы (*.xlsx *.ods *.csv *.txt *.tsv);;Все файлы (*)"));
  // A cancelled dialog gives an empty path and leaves the kept folder as it was. Otherwise the
  // folder is kept before the check, so it is remembered even if the file is then refused.
  if (path.isEmpty()) return;
  ProgramSettings()->setValue(key, QFileInfo(path).absolutePath());
  OpenAnswers(path);
}

bool TeacherWindow::OpenAnswers(const QString& path) { return Check(path, QString()); }

bool TeacherWindow::Check(const QString& path, const QString& sheet) {
  statusBar()->clearMessage();  // it told of an earlier step
  const InputBytes in = ReadInput(QFile::encodeName(path).toStdString());
  if (in.error != 0) {
    Application::ShowErrorBox(QStringLiteral("Не удалось прочитать файл %1: %2.\nПроверьте, что он на месте и открывается, "
                                             "и откройте его снова.")
                                  .arg(Named(path), QString::fromStdString(SystemReason(in.error))));
    return false;
  }
  const VariantsFile file = ReadVariantsSource(in.bytes, sheet, DecimalSeparator());
  const char16_t mark = file.decimalMark;
  // The first reason that holds is the one told, from the broadest to the narrowest: the reader's
  // own refusal, no lines, then lines with nothing to check. `NothingToCheck` is therefore asked
  // about a file with at least one line.
  QString refusal;
  if (!file.refusal.empty())
    refusal = Text(file.refusal);
  else if (file.lines.empty())
    refusal = QStringLiteral("В файле %1 нет ни одного варианта.").arg(Named(path));
  else if (const std::u16string nothing = NothingToCheck(file); !nothing.empty())
    refusal = Text(nothing) + QStringLiteral(".\nДобавьте столбец «Ответ» с ответами студентов.");
  if (!refusal.isEmpty()) {
    Application::ShowErrorBox(refusal + "\n\n" + kWhatToOpen);
    return false;
  }
  // Read once and stored with the class, so that the tally names the tolerance these verdicts were
  // made with, whatever the settings hold later.
  const double tolerance = StoredTolerance();
  // The class is checked with the file's decimal mark, not the window's; `InWindowsMark` bridges
  // the two when a variant is opened.
  std::optional<CheckedClass> checked = Busy([&] { return CheckInBackground(this, file, mark, tolerance); });
  ReleaseStoreWhenIdle();
  // Empty stands for a cancel here, by the teacher or by the program quitting; refusals have
  // returned above.
  if (!checked) {
    statusBar()->showMessage(QStringLiteral("Проверка отменена"));
    return false;
  }
  ShowClass(std::make_shared<const OpenClass>(OpenClass{path, file.sheets, file.sheet, tolerance, std::move(*checked)}));
  return true;
}

void TeacherWindow::ShowClass(std::shared_ptr<const OpenClass> opened) {
  class_ = std::move(opened);
  const CheckedClass& checked = class_->checked;
  // This pointer points at `checked` but shares ownership of the whole `OpenClass`, so the model's
  // data lives as long as the model holds it, even after `class_` moves on.
  model_->Show(std::shared_ptr<const CheckedClass>(class_, &checked));
  QString tally = Text(TallyText(checked.right, int(checked.variants.size()), checked.unchecked));
  // A tolerance of 0 is the plain case and is not mentioned.
  if (class_->tolerance != 0) tally += QStringLiteral(" (допуск %1)").arg(qt::RealText(class_->tolerance, 15));
  tally_->setText(tally);
  QStringList notes;
  for (const std::u16string& note : checked.notes) notes << Text(VisibleText(note));
  notes_->setText(notes.join(u'\n'));
  notes_->setVisible(!notes.isEmpty());
  // Every column as wide as its content, up to a few words a line, but the reason,
  // which takes the rest; all of them wrap.
  QHeaderView* header = table_->horizontalHeader();
  header->setMaximumSectionSize(table_->fontMetrics().averageCharWidth() * 32);
  for (int column = 0; column < ClassTable::kColumns; ++column)
    header->setSectionResizeMode(column, column == ClassTable::kReason ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
  setWindowTitle(Caption() + QStringLiteral(" — ") + QFileInfo(class_->path).fileName());
  ShowSheets();
  const bool sheets = class_->sheets.size() > 1;
  statusBar()->showMessage(QStringLiteral("Открыт %1%2, вариантов: %3")
                               .arg(Named(class_->path),
                                    sheets ? QStringLiteral(", лист «%1»").arg(Text(class_->sheet)) : QString())
                               .arg(checked.variants.size()));
  // The end of `Busy` ran before `class_` was set. For the first class, this call is what enables
  // the reports and the summary.
  EnableSteps(false);
}

void TeacherWindow::ShowSheets() {
  // Clearing and refilling change the box's current item; blocked signals keep that from passing
  // for a choice.
  const QSignalBlocker quiet(sheet_);
  sheet_->clear();
  for (const std::u16string& name : class_->sheets) sheet_->addItem(Text(name));
  sheet_->setCurrentText(Text(class_->sheet));
  sheetRow_->setVisible(class_->sheets.size() > 1);
}

void TeacherWindow::ChooseSheet(const QString& name) {
  // A sheet that could not be checked leaves the one shown chosen.
  if (class_ && !Check(class_->path, name)) ShowSheets();
}

void TeacherWindow::ChangeTolerance() {
  // `AskTolerance` has stored the new value before `Check` reads it back. If that check is
  // cancelled the setting stays, while the shown class keeps the tolerance it was judged with.
  if (!AskTolerance(this) || !class_) return;
  // Checked again as it was read, the shown class kept if that fails.
  Check(class_->path, Text(class_->sheet));
}

void TeacherWindow::OpenVariant(const QModelIndex& index) {
  if (!index.isValid() || !class_) return;
  // The index is a row of the sorted view and `At` wants the model's. If sorting has brought the
  // model's third row to the top, view row 0 maps to 2.
  openVariant_(InWindowsMark(model_->At(sorted_->mapToSource(index).row())));
}

void TeacherWindow::WriteReports() {
  if (!class_) return;
  const std::optional<ClassReports> chosen = AskClassReports(this);
  if (!chosen) return;
  // `mkpath` also succeeds when the folder is already there, so this fails just when it cannot be
  // made.
  if (!QDir().mkpath(chosen->folder)) {
    Application::ShowErrorBox(QStringLiteral("Не удалось создать папку «%1».\nВыберите папку, в которую можно писать.")
                                  .arg(chosen->folder));
    return;
  }
  // Kept for the writing: the events answered meanwhile may open another class.
  const std::shared_ptr<const OpenClass> open = class_;
  const std::vector<CheckedVariant>& variants = open->checked.variants;
  // Counted over the whole class before anything is written, so there is one question for all the
  // files, and refusing it leaves the folder's reports untouched.
  int there = 0;
  for (const CheckedVariant& c : variants)
    there += QFileInfo::exists(StudentReportPath(chosen->folder, c.reportName, chosen->format));
  if (there > 0 &&
      QMessageBox::question(this, Caption(),
                            QStringLiteral("В папке «%1» уже есть отчёты с теми же именами (%2). Заменить их?")
                                .arg(chosen->folder)
                                .arg(there)) != QMessageBox::Yes)
    return;
  const int total = int(variants.size());
  int written = 0;
  Busy([&] {
    QProgressDialog progress(QStringLiteral("Пишутся отчёты…"), QStringLiteral("Отмена"), 0, total, this);
    progress.setWindowTitle(Caption());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setMinimumWidth(progress.fontMetrics().averageCharWidth() * 48);
    // Each report a task of its own, on every core; counted as they are written, in order.
    ReportTasks tasks;
    int started = 0;
    // `started` runs ahead of `written`, the difference being the tasks in hand. If `Full` holds
    // at 4 of 30 reports, `started` waits at 4 until the oldest is taken, then the fifth begins.
    while (written < total && !progress.wasCanceled()) {
      for (; started < total && !tasks.Full(); ++started) {
        const CheckedVariant& c = variants[std::size_t(started)];
        // The path and the title block are the task's own copies, but `run` is a reference into
        // the class, which `open` keeps alive until the last task has been taken.
        tasks.Start([path = StudentReportPath(chosen->folder, c.reportName, chosen->format),
                     student = StudentTitleBlock(c.variant, chosen->forClass), &run = c.run,
                     format = chosen->format] { SaveReport(path, {student, run}, format); });
      }
      // Tasks are taken in the order they were started, so a later one that ends first waits its
      // turn; meanwhile this thread sleeps rather than spins.
      if (!tasks.OldestEnded()) {
        ReportTasks::WaitForAny();
        continue;
      }
      written += tasks.TakeOldest();
      // For a window-modal progress dialog `setValue` also processes events, which is how a click
      // on the cancel button reaches `wasCanceled`.
      progress.setValue(written);
    }
    // Cancelled: the reports being written are let finish, whole, and counted.
    tasks.Drop();
    while (tasks.Pending() > 0) written += tasks.TakeOldest();
  });
  // Judged by the count and not by the button: a cancel that came when the last reports were
  // already being written still reads as complete.
  statusBar()->showMessage(written == total ? QStringLiteral("Отчётов написано: %1, в папке «%2»").arg(total).arg(chosen->folder)
                                            : QStringLiteral("Отменено: написано отчётов %1 из %2").arg(written).arg(total));
}

void TeacherWindow::SaveSummary() {
  if (!class_) return;
  const SaveChoice choice =
      AskWhereToSave(this, QStringLiteral("Сводка ") + QFileInfo(class_->path).completeBaseName() + ".xlsx",
                     {QStringLiteral("Книга Excel (*.xlsx)"), QStringLiteral("CSV (*.csv)")});
  if (choice.path.isEmpty()) return;
  const std::vector<CheckedVariant>& variants = class_->checked.variants;
  // The summary takes the mark the class was run with. An empty class has no first variant to ask,
  // hence the window's mark.
  Summary summary(variants.empty() ? DecimalSeparator() : variants.front().run.separator, true);
  for (const CheckedVariant& c : variants) summary.Add(c.variant, c.run, &c.verdict);
  summary.Save(choice.path);
  statusBar()->showMessage(QStringLiteral("Сводка сохранена: ") + QFileInfo(choice.path).fileName());
}

void TeacherWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Text, web links and several files at once are turned away here; `dropEvent` relies on it when
  // it takes the first address unasked.
  if (urls.size() == 1 && urls.front().isLocalFile()) event->acceptProposedAction();
}

void TeacherWindow::dropEvent(QDropEvent* event) {
  // Copied out now, because the event and its data are gone by the time the timer fires. With
  // `this` as its context, the timer does nothing once the window is destroyed.
  const QString path = event->mimeData()->urls().front().toLocalFile();
  event->acceptProposedAction();
  // Checked once the drop has ended: the source waits for its answer.
  QTimer::singleShot(0, this, Handler([this, path] { OpenAnswers(path); }));
}

}  // namespace rgr
