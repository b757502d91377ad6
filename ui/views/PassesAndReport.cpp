/*
 * Keeps the main window's latest run record and shows it in the window of the passes or saves it
 * as a report. The form hands over each record through the run taker set in the constructor; that
 * stores it in last_, switches the save action and refreshes the passes if their window exists.
 * The windows of the passes and of the help are made at first use as children of the form, and the
 * event filter closes them along with it.
 */
#include "PassesAndReport.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QScreen>
#include <QShortcut>

#include "TitleBlockDialog.h"
#include "report/Report.h"
#include "run/RunRecord.h"
#include "ui/handlers/Handler.h"
#include "ui/FramePlacement.h"
#include "ui/help/HelpWindow.h"
#include "ui/MessageBox.h"
#include "ui/passes/PassesWindow.h"
#include "ui/saving/SaveDialog.h"
#include "ui/Unit1.h"

namespace rgr {

namespace {

// An action of the window, its shortcut working anywhere in it.
QAction* WindowAction(QWidget* window, const QString& text, const QKeySequence& shortcut) {
  auto* action = new QAction(text, window);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  // A shortcut is live only once its action belongs to a widget; being the action's parent is not
  // enough.
  window->addAction(action);
  return action;
}

}  // namespace

void PassesAndReport::OfferEarlySave(QWidget& window) {
  // The action is disabled until a run has ended, and then its shortcut does nothing: this
  // one, live only meanwhile, says why.
  QAction* save = saveReport_;
  // Has the same keys as the action. Were both enabled in one window, Qt would find the keys
  // ambiguous and trigger neither, so follow keeps exactly one of them enabled.
  auto* early = new QShortcut(save->shortcut(), &window);
  early->setContext(Qt::WindowShortcut);
  const auto follow = [early, save] { early->setEnabled(!save->isEnabled()); };
  // Sets the first state; the signal below tells only of later changes.
  follow();
  // The shortcut is the context here, so the connection ends when its window deletes it.
  connect(save, &QAction::changed, early, follow);
  connect(early, &QShortcut::activated, this, [this] { TellNoReportYet(); });
}

void PassesAndReport::OfferHelp(QWidget& window, const QString& page) {
  QAction* help = WindowAction(&window, QStringLiteral("Справка"), QKeySequence(Qt::Key_F1));
  connect(help, &QAction::triggered, this, [this, page] { ShowHelp(page); });
}

void PassesAndReport::ShowHelp(const QString& page) {
  if (!help_) help_ = new HelpWindow(&form_);
  help_->ShowPage(page);
}

PassesAndReport::PassesAndReport(TForm1& form)
    : QObject(&form),
      form_(form),
      showPasses_(WindowAction(&form, QStringLiteral("Проходы интеграла…"), QKeySequence(Qt::CTRL | Qt::Key_I))),
      saveReport_(WindowAction(&form, QStringLiteral("Сохранить отчёт…"), QKeySequence::Save)) {
  // Must come before OfferEarlySave, which takes its first state from the action.
  saveReport_->setEnabled(false);
  form.OfferRunActions(showPasses_, saveReport_);
  connect(showPasses_, &QAction::triggered, this, Handler([this] { ShowPasses(); }));
  connect(saveReport_, &QAction::triggered, this, Handler([this] { SaveReport(); }));
  OfferEarlySave(form);
  OfferHelp(form, QStringLiteral("index"));
  // Also called for a run still going, for which Ended() is false: starting a new run disables
  // saving until it ends. The record must not be null, as it is asked at once.
  form.SetRunTaker([this](const std::shared_ptr<const RunRecord>& run) {
    last_ = run;
    saveReport_->setEnabled(run->Ended());
    if (passes_) passes_->ShowRun(run);
  });
  form.installEventFilter(this);
}

void PassesAndReport::ShowPasses() {
  if (!passes_) {
    passes_ = new PassesWindow(&form_);
    // Catches up with the record that arrived before this window existed; later ones come through
    // the run taker.
    passes_->ShowRun(last_);
    // Ctrl+I and Ctrl+S work from the window of the passes as from the main one.
    passes_->addAction(showPasses_);
    // The same action object, so its enabled state is shared. The early shortcut belongs to one
    // window, hence one more for this one.
    passes_->addAction(saveReport_);
    OfferEarlySave(*passes_);
    OfferHelp(*passes_, QStringLiteral("passes"));
  }
  const QScreen& s = *form_.screen();
  // Placed anew at each call, from where the main window stands now.
  passes_->ShowAt(BesidePlacement(form_.frameGeometry(), s.geometry(), s.availableGeometry(), QSize(1400, 900)));
}

void PassesAndReport::TellNoReportYet() {
  MessageBox::Show(last_ && !last_->Ended()
                       ? QStringLiteral("Отчёт можно будет сохранить, когда запуск закончится.")
                       : QStringLiteral("Отчёт появится после первого запуска: введите данные и нажмите «Выполнить»."));
}

void PassesAndReport::SaveReport() {
  // A pointer of its own keeps this record through the dialogs, even if last_ is replaced
  // meanwhile.
  const std::shared_ptr<const RunRecord> run = last_;
  if (!run || !run->Ended()) return TellNoReportYet();
  // Asked before the file; the block is stored once accepted, so it is kept even if the next
  // dialog is cancelled.
  const std::optional<TitleBlock> student = AskTitleBlock(&form_);
  if (!student) return;
  // The name carries the time of the run, not of saving. Hours and minutes are joined by a hyphen,
  // as Windows allows no colon in a file name.
  const QDateTime when = QDateTime::fromMSecsSinceEpoch(run->WhenMs());
  const SaveChoice choice =
      AskWhereToSave(&form_, "Отчёт " + when.toString("yyyy-MM-dd HH-mm") + ".pdf",
                     {QStringLiteral("PDF (*.pdf)"), QStringLiteral("OpenDocument (*.odt)"),
                      QStringLiteral("Документ Word (*.docx)")});
  if (choice.path.isEmpty()) return;
  // The filters stand in the order of ReportFormat.
  rgr::SaveReport(choice.path, {*student, *run}, ReportFormat(choice.format));
}

bool PassesAndReport::eventFilter(QObject* watched, QEvent* event) {
  // The window of the passes belongs to the main window and goes with it.
  if (watched == &form_ && event->type() == QEvent::Close) {
    if (passes_) passes_->close();
    if (help_) help_->close();
  }
  // False lets the form go on to handle its own event.
  return false;
}

}  // namespace rgr
