// "Проходы интеграла": the passes of a run in a table (PassTable.h) with the run's C, D,
// Eps and Km and the exact value above it, the pass that met Eps highlighted, and below
// it how the run ended and where round-off took over; beside the table their plot, with
// the curves of up to four runs kept for comparison ("Закрепить"), each removable. It
// shows the record it is given, a running run's too, as passes come in. A tool window
// of the main window: it opens beside it, remembers its place and size between
// sessions, closes on Esc and with the main window.
#pragma once

#include <QList>
#include <QWidget>
#include <memory>

class QLabel;
class QCustomPlot;
class QListWidget;
class QPushButton;

namespace rgr {

struct RunRecord;
class StringGrid;

class PassesWindow : public QWidget {
 public:
  static constexpr int MaxKept = 4;

  explicit PassesWindow(QWidget* mainWindow);

  // The run to show; null before any run.
  void ShowRun(std::shared_ptr<const RunRecord> run);
  // Shows the window, raised; the first time where it was last left, or else at
  // `frame` (BesidePlacement).
  void ShowAt(const QRect& frame);

  // Keeps the current run's curves on the plot; a full list or a run still going keeps
  // nothing.
  void KeepRun();
  void RemoveKept(int index);
  const QList<std::shared_ptr<const RunRecord>>& Kept() const { return kept_; }

  StringGrid* Table() const { return table_; }
  QString ExactText() const;
  QString StatusText() const;
  QString RoundOffText() const;
  QCustomPlot* Plot() const { return plot_; }
  QPushButton* KeepButton() const { return keep_; }

 protected:
  bool event(QEvent* e) override;

 private:
  void FitFrame(const QRect& frame);
  void ShowCurves();

  std::shared_ptr<const RunRecord> run_;
  QList<std::shared_ptr<const RunRecord>> kept_;
  QLabel* exact_;
  StringGrid* table_;
  QCustomPlot* plot_;
  QLabel* status_;
  QLabel* roundOff_;
  QPushButton *keep_, *remove_;
  QListWidget* keptList_;
  bool placed_ = false;
};

}  // namespace rgr
