// The author in a PDF's document information, which Qt's PDF writer has no way to set.
#pragma once

#include <QByteArray>
#include <QString>

namespace rgr {

// `pdf` with `author` set (as it was for an empty one); empty if it cannot be read.
QByteArray WithAuthor(const QByteArray& pdf, const QString& author);

}  // namespace rgr
