// "Проходы интеграла": the passes of a run in a table (PassTable.h) with the exact
// value above it and how the run ended below it, and beside the table their plot. It
// shows the record it is given, a running run's too, as passes come in. A separate
// window that belongs to the main window: it opens beside it and closes with it.
#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QCustomPlot;

namespace rgr {

struct RunRecord;
class StringGrid;

class PassesWindow : public QWidget {
 public:
  explicit PassesWindow(QWidget* mainWindow);

  // The run to show; null before any run.
  void ShowRun(std::shared_ptr<const RunRecord> run);
  // Shows the window, raised; the first time at `frame` (BesidePlacement).
  void ShowAt(const QRect& frame);

  StringGrid* Table() const { return table_; }
  QString ExactText() const;
  QString StatusText() const;
  QCustomPlot* Plot() const { return plot_; }

 protected:
  bool event(QEvent* e) override;

 private:
  void FitFrame(const QRect& frame);

  std::shared_ptr<const RunRecord> run_;
  QLabel* exact_;
  StringGrid* table_;
  QCustomPlot* plot_;
  QLabel* status_;
  bool placed_ = false;
};

}  // namespace rgr
