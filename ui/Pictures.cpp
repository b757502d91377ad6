/*
 * Picks the smallest prepared scale that covers a screen's density, loads that picture and tags it
 * with the scale so that its logical size stays the same; printing takes the largest scale. A
 * picture that does not load throws PictureError.
 */
#include "Pictures.h"

#include <QLabel>
#include <array>

namespace rgr {

namespace {
// The scales scripts/formula-pictures typesets for.
constexpr std::array<qreal, 5> kPictureRatios{1, 1.25, 1.5, 2, 3};
}  // namespace

QPixmap LoadPicture(const QString& resource) {
  QPixmap pixmap(resource);
  if (pixmap.isNull()) throw PictureError(resource);
  return pixmap;
}

// Needs the scales in ascending order: 1.3 gives 1.5, and a ratio above 3 gives 3.
qreal PictureRatioFor(qreal devicePixelRatio) {
  for (qreal ratio : kPictureRatios)
    if (ratio >= devicePixelRatio) return ratio;
  return kPictureRatios.back();
}

QString PictureResource(const QString& name, qreal ratio) {
  // Scale 1 has no suffix; 1.25 gives "-1.25x".
  const QString scale = ratio == 1 ? QString() : "-" + QString::number(ratio) + "x";
  return ":/pictures/" + name + scale + ".png";
}

QList<QImage> PrintedFormulas() {
  return {LoadPicture(PictureResource("Image1", kPictureRatios.back())).toImage(),
          LoadPicture(PictureResource("Image2", kPictureRatios.back())).toImage()};
}

void ShowPicture(QLabel& box, const QString& name) {
  const qreal ratio = PictureRatioFor(box.devicePixelRatioF());
  if (!box.pixmap().isNull() && box.pixmap().devicePixelRatio() == ratio) return;
  QPixmap pixmap = LoadPicture(PictureResource(name, ratio));
  pixmap.setDevicePixelRatio(ratio);
  box.setPixmap(pixmap);
}

}  // namespace rgr
