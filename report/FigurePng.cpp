/*
 * Rasterises figures and encodes images as PNG bytes in memory.
 */
#include "FigurePng.h"

#include <QBuffer>

namespace rgr {

namespace {
constexpr double kFigureDpi = 300;
}

QByteArray Png(const QImage& image) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return buffer.data();
}

QImage Raster(const Drawing& draw, QSizeF size) {
  const double ratio = kFigureDpi / 72;
  // 100 by 72 points become 417 by 300 pixels; the pixel ratio set below lets `draw` keep working
  // in points.
  QImage image((size * ratio).toSize(), QImage::Format_RGB32);
  image.setDotsPerMeterX(int(72 / 0.0254));  // a pixel a point before the ratio
  image.setDotsPerMeterY(int(72 / 0.0254));
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  draw(image, size.toSize());
  return image;
}

}  // namespace rgr
