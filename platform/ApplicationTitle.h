// The program's title: the caption of its message boxes, in the window and the batch.
#pragma once

#include <QString>

namespace rgr {

// The executable's file name, cut before its first dot, every character after the
// first in lower case, at most 255 characters.
QString ApplicationTitle();
QString TitleOf(const QString& fileName);

}  // namespace rgr
