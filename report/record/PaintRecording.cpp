/*
 * Turns painting into a list of closures. A QPainter opened on Device() gets the Recorder's
 * Engine, whose overrides append a step for each change of state and each drawing call. Replay
 * runs the steps in order on another painter and hands each the transformation that painter began
 * with. The steps own copies of their values, so they do not depend on what was painted from.
 * Recording and replay share the list without a lock, so the painting has to be finished before
 * another thread replays it.
 */
#include "PaintRecording.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

namespace rgr {

namespace {

// The arrays a painter passes are good only during the call, while a step runs later, so it needs
// its own copy.
template <typename T>
std::vector<T> Copied(const T* items, int count) {
  return std::vector<T>(items, items + count);
}

}  // namespace

// Takes down each call and each change of the painter's state, to be made again on the
// replaying painter, in the order the painter made them.
class PaintRecording::Engine : public QPaintEngine {
 public:
  // Claiming all features tells QPainter that it need not emulate any of them for this engine, so
  // calls arrive closer to how they were made.
  explicit Engine(std::vector<Step>& steps) : QPaintEngine(AllFeatures), steps_(steps) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  // Only the parts flagged as dirty are taken, as the rest have not changed since the last call.
  // The transformation is added before the clips, because a clip is set in the coordinates in
  // force at that moment.
  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen) Add([pen = state.pen()](QPainter& p, const QTransform&) { p.setPen(pen); });
    if (dirty & DirtyBrush) Add([brush = state.brush()](QPainter& p, const QTransform&) { p.setBrush(brush); });
    if (dirty & DirtyBrushOrigin)
      Add([origin = state.brushOrigin()](QPainter& p, const QTransform&) { p.setBrushOrigin(origin); });
    if (dirty & DirtyBackground)
      Add([mode = state.backgroundMode(), brush = state.backgroundBrush()](QPainter& p, const QTransform&) {
        p.setBackground(brush);
        p.setBackgroundMode(mode);
      });
    // A point goes through the recorded matrix first and then through the base: with a recorded
    // shift of 10 and a base scale of 2, x = 5 lands on 30. Starting from the base each time keeps
    // successive steps from piling up.
    if (dirty & DirtyTransform)
      Add([m = state.transform()](QPainter& p, const QTransform& base) { p.setTransform(m * base); });
    if (dirty & DirtyClipEnabled)
      Add([on = state.isClipEnabled()](QPainter& p, const QTransform&) { p.setClipping(on); });
    if (dirty & DirtyClipRegion)
      Add([region = state.clipRegion(), op = state.clipOperation()](QPainter& p, const QTransform&) {
        p.setClipRegion(region, op);
      });
    if (dirty & DirtyClipPath)
      Add([path = state.clipPath(), op = state.clipOperation()](QPainter& p, const QTransform&) {
        p.setClipPath(path, op);
      });
    if (dirty & DirtyHints)
      Add([hints = state.renderHints()](QPainter& p, const QTransform&) {
        // setRenderHints touches only the hints it is given, so those not recorded are switched
        // off first; otherwise one already set on the replaying painter would stay on.
        p.setRenderHints(~hints, false);
        p.setRenderHints(hints);
      });
    if (dirty & DirtyCompositionMode)
      Add([mode = state.compositionMode()](QPainter& p, const QTransform&) { p.setCompositionMode(mode); });
    if (dirty & DirtyOpacity) Add([o = state.opacity()](QPainter& p, const QTransform&) { p.setOpacity(o); });
  }

  void drawRects(const QRectF* rects, int count) override {
    Add([r = Copied(rects, count)](QPainter& p, const QTransform&) { p.drawRects(r.data(), int(r.size())); });
  }
  void drawLines(const QLineF* lines, int count) override {
    Add([l = Copied(lines, count)](QPainter& p, const QTransform&) { p.drawLines(l.data(), int(l.size())); });
  }
  void drawEllipse(const QRectF& r) override {
    Add([r](QPainter& p, const QTransform&) { p.drawEllipse(r); });
  }
  void drawPath(const QPainterPath& path) override {
    Add([path](QPainter& p, const QTransform&) { p.drawPath(path); });
  }
  void drawPoints(const QPointF* points, int count) override {
    Add([s = Copied(points, count)](QPainter& p, const QTransform&) { p.drawPoints(s.data(), int(s.size())); });
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    Add([s = Copied(points, count), mode](QPainter& p, const QTransform&) { Polygon(p, s, mode); });
  }
  // A pixmap belongs to the application's thread: its image is replayed. (Integer
  // shapes and tiled pixmaps reach the calls here through QPaintEngine's own.)
  void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
    Add([r, image = pixmap.toImage(), source](QPainter& p, const QTransform&) { p.drawImage(r, image, source); });
  }
  void drawImage(const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags) override {
    Add([r, image, source, flags](QPainter& p, const QTransform&) { p.drawImage(r, image, source, flags); });
  }
  // The painter hands a text over in runs of one font each, at their baselines: drawn
  // at the same point in the same font, each is shaped as it was.
  void drawTextItem(const QPointF& at, const QTextItem& text) override {
    // The font travels with each run, which is why updateState takes no step for a change of font.
    // After a replay the painter is left with the last run's font.
    Add([at, string = text.text(), font = text.font()](QPainter& p, const QTransform&) {
      p.setFont(font);
      p.drawText(at, string);
    });
  }

 private:
  // One engine call covers four shapes. A polyline stays open and unfilled, and the two general
  // polygons name their fill rule, since drawPolygon would otherwise take the odd-even one.
  static void Polygon(QPainter& p, const std::vector<QPointF>& points, PolygonDrawMode mode) {
    const int count = int(points.size());
    switch (mode) {
      case PolylineMode: return p.drawPolyline(points.data(), count);
      case ConvexMode: return p.drawConvexPolygon(points.data(), count);
      case OddEvenMode: return p.drawPolygon(points.data(), count, Qt::OddEvenFill);
      case WindingMode: return p.drawPolygon(points.data(), count, Qt::WindingFill);
    }
  }

  void Add(Step step) { steps_.push_back(std::move(step)); }

  // Belongs to the Recorder, which holds this engine as well.
  std::vector<Step>& steps_;
};

// The device: the measures of the one replayed on, at one dot a unit (the replaying
// painter scales to that device's dots itself).
class PaintRecording::Recorder : public QPaintDevice {
 public:
  explicit Recorder(const QPaintDevice& like) : engine_(steps_) {
    const double ratio = like.devicePixelRatioF();
    // Dots are turned into units: a device 3000 dots wide with a ratio of 2 is recorded as 1500
    // wide, in keeping with the ratio of 1 reported below.
    metrics_[PdmWidth] = qRound(like.width() / ratio);
    metrics_[PdmHeight] = qRound(like.height() / ratio);
    metrics_[PdmWidthMM] = like.widthMM();
    metrics_[PdmHeightMM] = like.heightMM();
    metrics_[PdmNumColors] = like.colorCount();
    metrics_[PdmDepth] = like.depth();
    metrics_[PdmDpiX] = like.logicalDpiX();
    metrics_[PdmDpiY] = like.logicalDpiY();
    metrics_[PdmPhysicalDpiX] = like.physicalDpiX();
    metrics_[PdmPhysicalDpiY] = like.physicalDpiY();
    metrics_[PdmDevicePixelRatio] = 1;
    // Qt divides this value by the same scale to get the fractional ratio, so the scale itself
    // stands for exactly 1.
    metrics_[PdmDevicePixelRatioScaled] = int(devicePixelRatioFScale());
  }
  ~Recorder() override = default;

  // Qt asks for a mutable engine from a const method, and the engine is a member here, hence the
  // cast.
  QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&engine_); }
  const std::vector<Step>& Steps() const { return steps_; }

 protected:
  int metric(PaintDeviceMetric m) const override { return metrics_[m]; }

 private:
  // Declared before engine_, which is constructed with a reference to it. That reference also ties
  // the Recorder to its address; PaintRecording holds it by pointer, so a move leaves it in place.
  std::vector<Step> steps_;
  Engine engine_;
  int metrics_[PdmDevicePixelRatioScaled + 1] = {};
};

PaintRecording::PaintRecording(const QPaintDevice& like) : recorder_(std::make_unique<Recorder>(like)) {}
// The destructor and the moves are defined here because unique_ptr needs the complete Recorder to
// delete it.
PaintRecording::~PaintRecording() = default;
PaintRecording::PaintRecording(PaintRecording&&) noexcept = default;
PaintRecording& PaintRecording::operator=(PaintRecording&&) noexcept = default;

// Not to be called on a recording that was moved from, whose pointer is null; the same goes for
// Replay.
QPaintDevice& PaintRecording::Device() { return *recorder_; }

void PaintRecording::Replay(QPainter& painter) const {
  // Taken once before the first step, since the steps themselves overwrite the painter's
  // transformation.
  const QTransform base = painter.transform();
  for (const Step& step : recorder_->Steps()) step(painter, base);
}

}  // namespace rgr
