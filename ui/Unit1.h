// The program's one window: two formula pictures, the ten entry fields down the left,
// the integral field, the result grid and the chart on the right, and the three
// buttons along the bottom, all at fixed pixel positions. The window scrolls when its
// client area is smaller than the layout.
#pragma once

#include <QScrollArea>
#include <functional>
#include <memory>

#include "run/Entries.h"

class QAction;

class QLabel;
class QLineEdit;
class QPushButton;

namespace rgr {
struct RunRecord;
class Chart;
class Series;
class StringGrid;
}  // namespace rgr

class TForm1 : public QScrollArea {
 public:
  explicit TForm1(QWidget* parent = nullptr);
  // The window's caption.
  static QString Caption();
  ~TForm1() override;

  // Shows the window with its frame at the designed screen position and outer size
  // where they fit the screen, and moved or shrunk to fit it where they do not.
  void ShowAtDesignedPlace();

  QLabel *Label1, *Label2, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
  QLineEdit *Edit1, *Edit2;
  QLabel* Label11;
  QLineEdit* Edit3;
  QLabel* Label12;
  QLineEdit* Edit4;
  QLabel *Label13, *Label14, *Label15;
  QLineEdit* Edit5;
  QLabel* Label16;
  QLineEdit* Edit6;
  QLabel* Label17;
  QLineEdit* Edit7;
  QLabel *Label18, *Label19;
  QLineEdit* Edit8;
  QLabel* Label20;
  QLineEdit* Edit9;
  QLabel* Label21;
  QLineEdit* Edit10;
  QPushButton *Button1, *Button2, *Button3;
  rgr::StringGrid* StringGrid1;
  QLabel* Label22;
  rgr::Chart* Chart1;
  QLabel* Label23;
  QLineEdit* Edit11;
  rgr::Series* Series1;
  QLabel *Image1, *Image2;
  rgr::Series *Series2, *Series3, *Series4;

  // Handed each run's record, a running run's as its passes come in and then the
  // finished one; the window keeps none of them.
  void SetRunTaker(std::function<void(const std::shared_ptr<const rgr::RunRecord>&)> taker) {
    runTaker_ = std::move(taker);
  }
  // Offers the views' actions in the window's menus: both in the integral field's,
  // the report's also in the grid's and the chart's.
  void OfferRunActions(QAction* showPasses, QAction* saveReport);

  // A variant handed over from elsewhere: the window cleared as "Очистить" clears it
  // and the entries filled in, as if typed; nothing runs.
  void ShowEntries(const rgr::EntryTexts& texts);

  void Button3Click(QObject* Sender);
  void Button1Click(QObject* Sender);
  void Button2Click(QObject* Sender);

 protected:
  bool event(QEvent* e) override;

 private:
  void FitFrame(const QRect& frame);
  std::array<QLineEdit*, rgr::EntryCount> EntryFields() const;
  // What the run wrote into this window: the integral field, grid cells and series.
  void ShowRun(const rgr::RunRecord& run);
  void HandOver(std::shared_ptr<const rgr::RunRecord> run);

  std::function<void(const std::shared_ptr<const rgr::RunRecord>&)> runTaker_;
  int runs_ = 0;  // runs started, so that a finished run's late passes are dropped
  bool running_ = false;
  QAction *showPasses_ = nullptr, *saveReport_ = nullptr;  // offered in the integral field's menu
};

// The window, from its creation at start-up until the program ends.
extern TForm1* Form1;
