#include "ZipFiles.h"

#include <QBuffer>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

namespace rgr {

namespace {

bool Write(QuaZip& zip, const ZipEntry& entry) {
  QuaZipNewInfo info(entry.path);
  // Without it every entry unpacks with no permissions at all, unreadable but by root.
  info.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  QuaZipFile file(&zip);
  if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, entry.stored ? 0 : Z_DEFLATED,
                 entry.stored ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION))
    return false;
  const bool written = file.write(entry.data) == entry.data.size();
  file.close();
  return written && file.getZipError() == ZIP_OK;
}

}  // namespace

QByteArray ZipFiles(const QList<ZipEntry>& entries) {
  QBuffer buffer;
  QuaZip zip(&buffer);
  if (!zip.open(QuaZip::mdCreate)) return {};
  bool written = true;
  for (const ZipEntry& e : entries) written = written && Write(zip, e);
  zip.close();
  return written && zip.getZipError() == ZIP_OK ? buffer.data() : QByteArray();
}

}  // namespace rgr
