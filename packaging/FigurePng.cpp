#include "FigurePng.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

namespace rgr {

namespace {
constexpr double kFigureDpi = 300;
// Qt maps a PNG's quality to zlib's level, 80 to 1, the fastest that compresses: a plot
// of 1949 × 1130 dots is written in three quarters of the default level's time, from a
// fifth to two fifths larger (150 KB instead of 125, 96 instead of 69). Levels 2 and 3
// are as slow and hardly smaller; from 4 on, as slow as the default.
constexpr int kPngQuality = 80;
}

QByteArray Png(const QImage& image) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setQuality(kPngQuality);
  writer.write(image);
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
