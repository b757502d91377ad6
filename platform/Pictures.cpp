#include "Pictures.h"

#include <QImageReader>
#include <array>

namespace rgr {

namespace {
// The scales scripts/formula-pictures typesets for.
constexpr std::array<qreal, 5> kPictureRatios{1, 1.25, 1.5, 2, 3};

// Named as PNG with detection off, the reader uses Qt's own decoder at once instead of
// loading every image plugin on the system to ask it first.
QImage ReadPicture(const QString& resource) {
  QImageReader reader(resource, "png");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull()) throw PictureError(resource);
  return image;
}

}  // namespace

QPixmap LoadPicture(const QString& resource) { return QPixmap::fromImage(ReadPicture(resource)); }

qreal PictureRatioFor(qreal devicePixelRatio) {
  for (qreal ratio : kPictureRatios)
    if (ratio >= devicePixelRatio) return ratio;
  return kPictureRatios.back();
}

QString PictureResource(const QString& name, qreal ratio) {
  const QString scale = ratio == 1 ? QString() : "-" + QString::number(ratio) + "x";
  return ":/pictures/" + name + scale + ".png";
}

}  // namespace rgr
