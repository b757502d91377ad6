// The views of the main window's runs beside the window itself: the window of the
// passes (Ctrl+I) and the report (Ctrl+S, which before a run has ended says that there
// is no report yet). It owns both actions, and the window offers them in its menus;
// the window hands it each run's record and keeps none, and both views are drawn from
// the last record handed over, never from the window's widgets.
#pragma once

#include <QObject>
#include <memory>

class QAction;

class TForm1;

namespace rgr {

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

  // The last run's record, or the running one's so far; null before the first run.
  const std::shared_ptr<const RunRecord>& LastRun() const { return last_; }
  // "Проходы интеграла…" and "Сохранить отчёт…", the latter enabled once a run has ended.
  QAction* ShowPassesAction() const { return showPasses_; }
  QAction* SaveReportAction() const { return saveReport_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm1& form_;
  PassesWindow* passes_ = nullptr;
  std::shared_ptr<const RunRecord> last_;
  QAction *showPasses_, *saveReport_;
};

}  // namespace rgr
