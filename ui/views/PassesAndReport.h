// The views of the main window's runs beside the window itself: the window of the
// passes (Ctrl+I) and the report (Ctrl+S, which before a run has ended says that there
// is no report yet), both shortcuts working in either window, and the help (F1 in
// either). It owns both actions, and the window offers them in its menus;
// the window hands it each run's record and keeps none, and both views are drawn from
// the last record handed over, never from the window's widgets.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QAction;

class TForm1;

namespace rgr {

class HelpWindow;
class PassesWindow;
struct RunRecord;

class PassesAndReport : public QObject {
 public:
  explicit PassesAndReport(TForm1& form);

  // Made when first asked for; it shows the last run, a running one as its passes come
  // in, and closes with the main window.
  void ShowPasses();
  PassesWindow* Passes() const { return passes_; }
  // The last finished run's report as PDF or ODT: the title page's block, then the file,
  // as the user gives them.
  void SaveReport();
  // Before a run has ended there is nothing to report: a box says so.
  void TellNoReportYet();
  // The help at `page` (HelpWindow); F1 opens it at the task from the main window and at
  // the window of the passes from that one.
  void ShowHelp(const QString& page);
  HelpWindow* Help() const { return help_; }

  // The last run's record, or the running one's so far; null before the first run.
  const std::shared_ptr<const RunRecord>& LastRun() const { return last_; }
  // "Проходы интеграла…" and "Сохранить отчёт…", the latter enabled once a run has ended.
  QAction* ShowPassesAction() const { return showPasses_; }
  QAction* SaveReportAction() const { return saveReport_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Ctrl+S in `window` before a run has ended: the box that says why there is no report.
  void OfferEarlySave(QWidget& window);
  void OfferHelp(QWidget& window, const QString& page);

  TForm1& form_;
  PassesWindow* passes_ = nullptr;
  HelpWindow* help_ = nullptr;
  std::shared_ptr<const RunRecord> last_;
  QAction *showPasses_, *saveReport_;
};

}  // namespace rgr
