// "Проходы интеграла": the passes of a run in a table (PassTable), a row a pass made,
// with the run's C, D, Eps and Km and the exact value above it, the pass that met Eps
// highlighted, and below it how the run ended, from which pass the ratio of differences
// stays near 4, where round-off took over, what of the entries may surprise, and the
// lesson's "Как читать" (HowToRead); beside the table, or under it where the
// window is too narrow for both, their plot, with the curves of up to four runs kept for
// comparison ("Закрепить"), each removable. It shows the record it is given, a running
// run's too, as passes come in; a number too long to wrap shows its first and last
// digits. A tool window of the main window: it opens beside it, remembers its place and
// size between sessions where the screen holds them, closes on Esc and with the main window.
// Every label is read out by a screen reader as it reads on the screen, and the window's
// accessible name is its title.
#pragma once

#include <QList>
#include <QWidget>
#include <memory>

#include "PassTable.h"

class QLabel;
class QCustomPlot;
class QListWidget;
class QPushButton;
class QSplitter;

namespace rgr {

struct RunRecord;
class HowToRead;

class PassesWindow : public QWidget {
 public:
  static constexpr int MaxKept = 4;

  explicit PassesWindow(QWidget* mainWindow);

  // The run to show; null before any run.
  void ShowRun(std::shared_ptr<const RunRecord> run);
  // Shows the window, raised; the first time where it was last left, or else at
  // `frame` (BesidePlacement).
  void ShowAt(const QRect& frame);

  // Keeps the current run's curves on the plot, in a colour of its own until it is
  // removed; a full list, a run still going, or one that made no passes or was refused
  // keeps nothing. Delete in the list removes the selected one.
  void KeepRun();
  void RemoveKept(int index);
  const QList<std::shared_ptr<const RunRecord>>& Kept() const { return kept_; }
  // Which kept runs' curves lie on each other, or empty.
  QString KeptNote() const;

  PassTable* Table() const { return table_; }
  QString ExactText() const;
  QString StatusText() const;
  QString SteadyRatioText() const;
  QString RoundOffText() const;
  QString EntriesText() const;
  QCustomPlot* Plot() const { return plot_; }
  QPushButton* KeepButton() const { return keep_; }
  HowToRead* Lesson() const { return howToRead_; }
  // Whether the plot stands under the table rather than beside it.
  bool Stacked() const;

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FitFrame(const QRect& frame);
  bool Keepable() const;
  QString CoincidingNote() const;
  void ShowCurves();
  void ArrangeBody();

  std::shared_ptr<const RunRecord> run_;
  QList<std::shared_ptr<const RunRecord>> kept_;
  QList<int> places_;  // each kept run's place among MaxKept, which gives its colour
  QLabel* exact_;
  PassTable* table_;
  QCustomPlot* plot_;
  QSplitter* body_;
  QSplitter* lesson_;  // the table over the notes
  QLabel* status_;
  QLabel* steady_;
  QLabel* roundOff_;
  QLabel* entries_;
  QPushButton *keep_, *remove_;
  QListWidget* keptList_;
  HowToRead* howToRead_;
  QLabel* keptNote_;
  bool placed_ = false;
};

}  // namespace rgr
