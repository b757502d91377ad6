// Files packed as one zip, as OpenDocument and Office Open XML packages are: in the
// order given, each deflated unless stored, readable by everyone once unpacked.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace rgr {

struct ZipEntry {
  QString path;
  QByteArray data;
  // Uncompressed, as a package's "mimetype" must be, and as a picture already deflated
  // is best kept: deflating it again costs time and saves hardly anything.
  bool stored = false;
};

// The zip's bytes; empty if it could not be written.
QByteArray ZipFiles(const QList<ZipEntry>& entries);

}  // namespace rgr
