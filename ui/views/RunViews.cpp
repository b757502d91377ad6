/*
 * Connects the form's two actions to the window of the passes and to saving a report. The form
 * keeps the last run's record, and these methods ask it for that record when they need it; its run
 * observer only refreshes a passes window already made. That window is a child of the form, and
 * the event filter closes it with the form.
 */
#include "RunViews.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QScreen>
#include <QShortcut>

#include "TitleBlockDialog.h"
#include "platform/Pictures.h"
#include "report/Report.h"
#include "run/RunRecord.h"
#include "ui/command/Command.h"
#include "ui/FramePlacement.h"
#include "ui/MessageBox.h"
#include "ui/passes/PassesWindow.h"
#include "ui/saving/SaveDialog.h"
#include "ui/Unit1.h"

namespace rgr {

RunViews::RunViews(TForm1& form) : QObject(&form), form_(form) {
  connect(form.ShowPassesAction(), &QAction::triggered, this, Command([this] { ShowPasses(); }));
  connect(form.SaveReportAction(), &QAction::triggered, this, Command([this] { SaveReport(); }));
  // The action is disabled until a run has ended, and then its shortcut does nothing: this
  // one, live only meanwhile, says why.
  QAction* save = form.SaveReportAction();
  // The same keys as the action's, which Qt would treat as ambiguous if both were enabled; follow
  // enables one exactly when the other is disabled.
  auto* early = new QShortcut(save->shortcut(), &form);
  early->setContext(Qt::WindowShortcut);
  const auto follow = [early, save] { early->setEnabled(!save->isEnabled()); };
  // The signal tells only of later changes, so the first state is set by hand.
  follow();
  connect(save, &QAction::changed, early, follow);
  connect(early, &QShortcut::activated, this, [this] { TellNoReportYet(); });
  form.SetRunObserver([this](const std::shared_ptr<const RunRecord>& run) {
    if (passes_) passes_->ShowRun(run);
  });
  form.installEventFilter(this);
}

void RunViews::ShowPasses() {
  if (!passes_) {
    passes_ = new PassesWindow(&form_);
    // Shows what came before this window was made, since the observer skips records while passes_
    // is null.
    passes_->ShowRun(form_.LastRun());
  }
  const QScreen& s = *form_.screen();
  passes_->ShowAt(BesidePlacement(form_.frameGeometry(), s.geometry(), s.availableGeometry(), QSize(1400, 600)));
}

void RunViews::TellNoReportYet() {
  const std::shared_ptr<const RunRecord>& run = form_.LastRun();
  MessageBox::Show(run && !run->Ended()
                       ? QStringLiteral("Отчёт можно будет сохранить, когда запуск закончится.")
                       : QStringLiteral("Отчёт появится после первого запуска: введите данные и нажмите «Выполнить»."));
}

void RunViews::SaveReport() {
  // A copy of the pointer, not a reference, so that the report is of this run even if another
  // starts during the dialogs.
  const std::shared_ptr<const RunRecord> run = form_.LastRun();
  if (!run || !run->Ended()) return TellNoReportYet();
  const std::optional<TitleBlock> student = AskTitleBlock(&form_);
  if (!student) return;
  const QDateTime when = QDateTime::fromMSecsSinceEpoch(run->WhenMs());
  const SaveChoice choice =
      AskWhereToSave(&form_, "Отчёт " + when.toString("yyyy-MM-dd HH-mm") + ".pdf",
                     {QStringLiteral("PDF (*.pdf)"), QStringLiteral("OpenDocument (*.odt)")});
  if (choice.path.isEmpty()) return;
  // The last argument is true for the second filter, ODT, and false for PDF, so the order of the
  // filters above matters.
  rgr::SaveReport(choice.path, {*student, PrintedFormulas(), *run}, choice.format == 1);
}

bool RunViews::eventFilter(QObject* watched, QEvent* event) {
  // The window of the passes belongs to the main window and goes with it.
  if (watched == &form_ && event->type() == QEvent::Close && passes_) passes_->close();
  return false;
}

}  // namespace rgr
