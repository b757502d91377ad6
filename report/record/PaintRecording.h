// Painting recorded on one thread and replayed on another onto a device that measures as
// the one it was recorded for: the same calls reach the device's engine as if the
// painting were done on it, each text drawn at the very point where it was laid out.
// A QPicture, replayed, lays its texts out anew, a fraction of a dot off.
#pragma once

#include <QPaintDevice>
#include <QTransform>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace rgr {

class PaintRecording {
 public:
  // Records what is painted on Device(), which measures as `like`.
  explicit PaintRecording(const QPaintDevice& like);
  ~PaintRecording();
  PaintRecording(PaintRecording&&) noexcept;
  PaintRecording& operator=(PaintRecording&&) noexcept;

  QPaintDevice& Device();
  // Onto `painter`'s device, in its coordinates as they are; the painter is left in the
  // state the painting ended in.
  void Replay(QPainter& painter) const;

 private:
  // A step replayed: the painter, and its transformation when the replay began.
  using Step = std::function<void(QPainter&, const QTransform&)>;
  class Engine;
  class Recorder;
  std::unique_ptr<Recorder> recorder_;
};

}  // namespace rgr
