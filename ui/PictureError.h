// A formula picture that cannot be decoded: the window cannot be built.
#pragma once

#include <QString>

#include "Errors.h"

namespace rgr {

class PictureError : public Error {
 public:
  explicit PictureError(const QString& resource)
      : Error((QStringLiteral("Не удалось прочитать рисунок формулы ") + resource).toStdU16String()) {}
};

}  // namespace rgr
