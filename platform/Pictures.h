// The window's formula pictures, embedded as resources, each typeset for several display
// scales.
// One that cannot be decoded means the window cannot be built: start-up stops with
// PictureError's message and no window.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include "computation/Errors.h"

namespace rgr {

class PictureError : public Error {
 public:
  explicit PictureError(const QString& resource)
      : Error((QStringLiteral("Не удалось прочитать рисунок формулы ") + resource).toStdU16String()) {}
};

QPixmap LoadPicture(const QString& resource);

// The scale a picture is typeset for on a screen of this device pixel ratio: the
// smallest one at or above it, so that Qt only ever scales down; the largest beyond.
qreal PictureRatioFor(qreal devicePixelRatio);

// The resource of picture `name` ("Image1") typeset for `ratio`.
QString PictureResource(const QString& name, qreal ratio);

}  // namespace rgr
