// The formula pictures, embedded as resources. One that cannot be decoded means the
// window cannot be built: start-up stops with PictureError's message and no window.
#pragma once

#include <QPixmap>
#include <QString>

#include "Errors.h"

namespace rgr {

class PictureError : public Error {
 public:
  explicit PictureError(const QString& resource)
      : Error((QStringLiteral("Не удалось прочитать рисунок формулы ") + resource).toStdU16String()) {}
};

inline QPixmap LoadPicture(const QString& resource) {
  QPixmap pixmap(resource);
  if (pixmap.isNull()) throw PictureError(resource);
  return pixmap;
}

}  // namespace rgr
