// "Проходы интеграла": the passes of the integral's last run in a table, one row a pass
// (subintervals, step, estimate, difference, the ratio of successive differences, the
// error against the exact value, which stands above the table), the pass where the
// tolerance was met marked, and beside the table the differences and the errors against
// the pass on a logarithmic scale. Rows appear as passes finish; a fault or a cancel is
// told below the table. A separate window that belongs to the main window: it opens
// beside it and closes with it.
#pragma once

#include <QWidget>

class QLabel;
class QCustomPlot;

namespace rgr {

class PassLog;
class StringGrid;

class PassesWindow : public QWidget {
 public:
  PassesWindow(const PassLog& log, QWidget* mainWindow);

  // Shows the window, raised; the first time at `frame` (BesidePlacement).
  void ShowAt(const QRect& frame);

  StringGrid* Table() const { return table_; }
  QString ExactText() const;
  QString StatusText() const;
  QCustomPlot* Plot() const { return plot_; }

 protected:
  bool event(QEvent* e) override;

 private:
  void Refresh();
  void FitFrame(const QRect& frame);

  const PassLog& log_;
  QLabel* exact_;
  StringGrid* table_;
  QCustomPlot* plot_;
  QLabel* status_;
  bool placed_ = false;
};

}  // namespace rgr
