/*
 * Gives the plot its box look through two layerables that QCustomPlot calls at each replot: one
 * paints the walls under the grid, the other the series as ribbons. Both work the depth out anew
 * from the present size of the axis rect, so they keep no geometry that could go stale. The
 * margins do not follow by themselves: UpdateMargins has to be called again when the plot's size
 * changes.
 */
#include "DepthView.h"

#include <algorithm>
#include <cmath>

#include "Chart.h"

namespace rgr {

namespace {

constexpr double kDepthShare = 0.15;
const QColor kLeftWall(255, 255, 128);
const QColor kFloor(Qt::white);
const QColor kEdges(Qt::darkGray);
// Pixel coordinates are held to this band so that points near the limits of the double
// range, which the table can produce, still draw as lines leaving the box.
constexpr double kFar = 1e6;

// Measured on the outer rect, margins included, so that margins set from the depth do not change
// the depth in turn. An outer rect of 600 by 400 gives 0.15 * 400 = 60 pixels.
int Depth(const QCPAxisRect& rect) {
  const QRect outer = rect.outerRect();
  return int(std::lround(kDepthShare * std::min(outer.width(), outer.height())));
}

// Pixel y grows downwards, so going back is plus in x and minus in y.
QPointF Back(int depth) { return {double(depth), -double(depth)}; }

class Walls : public QCPLayerable {
 public:
  explicit Walls(QCustomPlot& plot) : QCPLayerable(&plot, "walls") {}

 protected:
  void applyDefaultAntialiasingHint(QCPPainter* painter) const override {
    painter->setAntialiasing(false);
  }
  void draw(QCPPainter* painter) override {
    const QCPAxisRect& rect = *mParentPlot->axisRect();
    const QRectF f = rect.rect();
    const QPointF b = Back(Depth(rect));
    painter->setPen(kEdges);
    painter->setBrush(kLeftWall);
    painter->drawPolygon(QPolygonF{f.topLeft(), f.bottomLeft(), f.bottomLeft() + b, f.topLeft() + b});
    painter->setBrush(kFloor);
    painter->drawPolygon(
        QPolygonF{f.bottomLeft(), f.bottomRight(), f.bottomRight() + b, f.bottomLeft() + b});
    // Without this reset the back wall would be filled with the floor's colour.
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(f.translated(b));
  }
};

class Ribbons : public QCPLayerable {
 public:
  Ribbons(QCustomPlot& plot, std::vector<const Series*> series)
      : QCPLayerable(&plot, "main"), series_(std::move(series)) {}

 protected:
  // The farthest ribbon ends d pixels up and to the right of the axis rect, so the clip grows by
  // that much on these two sides only.
  QRect clipRect() const override {
    const QCPAxisRect& rect = *mParentPlot->axisRect();
    const int d = Depth(rect);
    return rect.rect().adjusted(0, -d, d, 0);
  }
  void applyDefaultAntialiasingHint(QCPPainter* painter) const override {
    painter->setAntialiasing(true);
  }
  void draw(QCPPainter* painter) override {
    const QCPAxisRect& rect = *mParentPlot->axisRect();
    // A depth of 60 with three series gives slots of 20: the first series spans 0 to 20, the last
    // 40 to 60. With no series the loop below does not run and the slot goes unused.
    const double slot = Depth(rect) / double(series_.size());
    // Back to front, so that nearer ribbons cover farther ones.
    for (int k = int(series_.size()) - 1; k >= 0; --k) {
      const QPointF front = Back(1) * (k * slot), back = Back(1) * ((k + 1) * slot);
      DrawRibbon(painter, *series_[k], front, back);
    }
  }

 private:
  QPointF Pixel(double x, double y) const {
    // Finiteness is tested first because std::clamp would let a NaN through.
    auto clamp = [](double v) { return std::isfinite(v) ? std::clamp(v, -kFar, kFar) : kFar; };
    return {clamp(mParentPlot->xAxis->coordToPixel(x)), clamp(mParentPlot->yAxis->coordToPixel(y))};
  }

  void DrawRibbon(QCPPainter* painter, const Series& s, QPointF front, QPointF back) const {
    const QColor color = s.Color();
    painter->setPen(QPen(color.darker(150), 1));
    painter->setBrush(color);
    // One quadrilateral for each pair of neighbouring points; written as i + 1 < size, the test
    // lets a series of no points or one draw nothing.
    for (int i = 0; i + 1 < s.Xs().size(); ++i) {
      const QPointF p = Pixel(s.Xs()[i], s.Ys()[i]), q = Pixel(s.Xs()[i + 1], s.Ys()[i + 1]);
      painter->drawPolygon(QPolygonF{p + front, q + front, q + back, p + back});
    }
  }

  // Not owned: the series must outlive the plot's last replot.
  std::vector<const Series*> series_;
};

}  // namespace

DepthView::DepthView(QCustomPlot& plot, const std::vector<const Series*>& series) : plot_(plot) {
  // The layer must exist before Walls asks for it by name in its constructor.
  plot.addLayer("walls", plot.layer("grid"), QCustomPlot::limBelow);
  // The plot becomes the parent of both layerables and deletes them.
  new Walls(plot);
  new Ribbons(plot, series);
}

void DepthView::UpdateMargins() {
  const int d = Depth(*plot_.axisRect());
  plot_.axisRect()->setMinimumMargins(QMargins(0, d, d, 0));
}

}  // namespace rgr
