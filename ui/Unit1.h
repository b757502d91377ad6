// The program's one window: two formula pictures, the ten entry fields down the left,
// the integral field, the result grid and the chart on the right, and the three
// buttons along the bottom, all at fixed pixel positions. The window scrolls when its
// client area is smaller than the layout.
#pragma once

#include <QScrollArea>
#include <functional>
#include <memory>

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

  // The last run's record, or the running one's so far; null before the first run.
  const std::shared_ptr<const rgr::RunRecord>& LastRun() const { return run_; }
  // Told each record LastRun() becomes, a running run's as its passes come in.
  void SetRunObserver(std::function<void(const std::shared_ptr<const rgr::RunRecord>&)> observer) {
    runObserver_ = std::move(observer);
  }
  // "Проходы интеграла…" (the integral field's context menu, Ctrl+I) and "Сохранить
  // отчёт…" (the menus of the integral field, the grid and the chart, Ctrl+S; disabled
  // until a run has ended): what they do is up to whoever opens those views.
  QAction* ShowPassesAction() const { return showPasses_; }
  QAction* SaveReportAction() const { return saveReport_; }

  void Button3Click(QObject* Sender);
  void Button1Click(QObject* Sender);
  void Button2Click(QObject* Sender);

 protected:
  bool event(QEvent* e) override;

 private:
  void FitFrame(const QRect& frame);
  // What the run wrote into this window: the integral field, grid cells and series.
  void ShowRun(const rgr::RunRecord& run);
  void SetRun(std::shared_ptr<const rgr::RunRecord> run);

  std::shared_ptr<const rgr::RunRecord> run_;
  std::function<void(const std::shared_ptr<const rgr::RunRecord>&)> runObserver_;
  int runs_ = 0;  // runs started, so that a finished run's late passes are dropped
  bool running_ = false;
  QAction *showPasses_, *saveReport_;
};

// The window, from its creation at start-up until the program ends.
extern TForm1* Form1;
