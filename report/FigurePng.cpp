#include "FigurePng.h"

#include <QBuffer>
#include <QPainter>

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

// The image is as large as what is drawn into it: a drawing of a size rounded to whole
// points in an image of the exact size would lose its edge, or leave one blank.
QImage Raster(const Drawing& draw, QSizeF size) {
  const double ratio = kFigureDpi / 72;
  const QSize points = size.toSize();
  QImage image((QSizeF(points) * ratio).toSize(), QImage::Format_RGB32);
  image.setDotsPerMeterX(int(72 / 0.0254));  // a pixel a point before the ratio
  image.setDotsPerMeterY(int(72 / 0.0254));
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  draw(image, points);
  return image;
}

QImage ScaledRaster(const Drawing& draw, QSizeF size, double margin) {
  const double dots = kFigureDpi / 72;
  QImage inner((size * dots).toSize(), QImage::Format_RGB32);
  inner.fill(Qt::white);
  draw(inner, inner.size());
  const int edge = qRound(margin * dots);
  QImage image(inner.size() + QSize(2 * edge, 2 * edge), QImage::Format_RGB32);
  image.setDotsPerMeterX(int(kFigureDpi / 0.0254));
  image.setDotsPerMeterY(int(kFigureDpi / 0.0254));
  image.fill(Qt::white);
  QPainter(&image).drawImage(edge, edge, inner);
  return image;
}

}  // namespace rgr
