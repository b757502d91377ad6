/*
 * Gives a label the picture prepared for its screen's density, and leaves a label that already
 * holds that density untouched.
 */
#include "PictureBox.h"

#include <QLabel>

#include "platform/Pictures.h"

namespace rgr {

void ShowPicture(QLabel& box, const QString& name) {
  const qreal ratio = PictureRatioFor(box.devicePixelRatioF());
  if (!box.pixmap().isNull() && box.pixmap().devicePixelRatio() == ratio) return;
  QPixmap pixmap = LoadPicture(PictureResource(name, ratio));
  pixmap.setDevicePixelRatio(ratio);
  box.setPixmap(pixmap);
}

}  // namespace rgr
