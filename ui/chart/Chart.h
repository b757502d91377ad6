// The result chart: a title, four line series with a legend at the right, automatic axes
// taken from the points of all series, and an orthogonal 3D look. The rest of the
// program reaches the charting library only through this class and Series.
// Mouse: a left drag down and to the right by more than 16 pixels each way zooms into
// the dragged rectangle; a left drag of that size in any other direction restores the
// automatic view; a right drag scrolls both axes. A zoom or scroll holds until restored.
// A right click without a drag opens the context menu: copy the chart as a picture, or
// save it as PNG or PDF. The same are offered to the keyboard through another
// control's menu (ActionsForOthers).
#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QVector>
#include <memory>
#include <vector>

#include "run/WindowShape.h"

class QAction;
class QCustomPlot;
class QCPGraph;
class QImage;
class QMenu;
class QMouseEvent;
class QPaintDevice;
class QRubberBand;

namespace rgr {

class Chart;
class DepthView;

// One line series. Its points are kept in ascending x: a new point goes after the last
// one whose x is less than or equal to its own.
class Series {
 public:
  const QString& Name() const { return name_; }
  const QString& Title() const { return title_; }
  // The legend shows the title, or the name while the title is empty.
  QString LegendText() const { return title_.isEmpty() ? name_ : title_; }
  QColor Color() const { return color_; }
  const QVector<double>& Xs() const { return xs_; }
  const QVector<double>& Ys() const { return ys_; }

  void SetTitle(const QString& title);
  void Clear();
  void AddXY(double x, double y);

 private:
  friend class Chart;
  Series(Chart& chart, QCPGraph* graph, QString name, QColor color);
  void Changed();

  Chart& chart_;
  QCPGraph* graph_;
  QString name_, title_;
  QColor color_;
  QVector<double> xs_, ys_;
};

class Chart : public QFrame {
 public:
  // At most four series; fewer for a drawing of fewer curves.
  explicit Chart(const QString& title, QWidget* parent = nullptr, int seriesCount = rgr::SeriesCount);
  ~Chart() override;

  int SeriesCount() const { return int(series_.size()); }
  // Throws ListIndexError "List index out of bounds (index)" outside 0 ... SeriesCount() - 1.
  Series& SeriesAt(int index);

  QString Title() const;
  // The drawing surface, which takes the mouse.
  QWidget* Surface() const;
  // The axis ranges in force: x from left() to right(), y from top() to bottom().
  QRectF View() const;
  bool Zoomed() const { return zoomed_; }
  // The text an axis shows at a tick value.
  static QString AxisLabel(double value);

  QMenu* ContextMenu() const { return menu_; }
  // What the chart shows, in words: each series with points, its title and the range of
  // its x and of its y. Also the chart's accessible description.
  QString Description() const;
  // Copying and saving, named as the chart's, for another control's menu, which the
  // keyboard reaches: the chart itself takes no focus.
  QList<QAction*> ActionsForOthers() const { return forOthers_; }
  // The chart exactly as shown, drawn at `ratio` device pixels per pixel.
  QImage Picture(qreal ratio) const;
  // The chart as shown, drawn at `size` onto `device`: vector paths on a vector device.
  void Draw(QPaintDevice& device, QSize size) const;
  // "Копировать": the picture at the screen's density, on the clipboard.
  void Copy();
  // "Сохранить как…": PNG at 1x or 2x, or PDF as vector graphics, into a file the
  // user picks.
  void SaveAs();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class Series;
  void SeriesChanged();
  void MousePress(QMouseEvent* event);
  void MouseMove(QMouseEvent* event);
  void MouseRelease(QMouseEvent* event);

  QCustomPlot* plot_;
  DepthView* depth_;
  std::vector<std::unique_ptr<Series>> series_;
  QRubberBand* band_;
  QMenu* menu_;
  QList<QAction*> forOthers_;
  QPoint dragStart_, panLast_;
  bool dragging_ = false, panning_ = false, panned_ = false, zoomed_ = false;
  bool drawn_ = false;
};

}  // namespace rgr
