// The views of the main window's runs beside the window itself: the window of the
// passes (Ctrl+I) and the report (Ctrl+S, which before a run has ended says that there
// is no report yet). Both are drawn from the window's last run's record, never from its
// widgets; the window offers the actions and tells each record.
#pragma once

#include <QObject>
#include <memory>

class TForm1;

namespace rgr {

class PassesWindow;
struct RunRecord;

class RunViews : public QObject {
 public:
  explicit RunViews(TForm1& form);

  // Made when first asked for; it shows the last run, a running one as its passes come
  // in, and closes with the main window.
  void ShowPasses();
  PassesWindow* Passes() const { return passes_; }
  // The last finished run's report as PDF or ODT: the title page's block, then the file,
  // as the user gives them.
  void SaveReport();
  // Before a run has ended there is nothing to report: a box says so.
  void TellNoReportYet();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm1& form_;
  PassesWindow* passes_ = nullptr;
};

}  // namespace rgr
