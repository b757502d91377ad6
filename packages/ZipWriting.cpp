// Zip packages written by QuaZip, as Qt has no public zip writer.
#include <QBuffer>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

#include "packages/Packages.h"

namespace {

bool Write(QuaZip& zip, const rgr::ZipEntry& entry) {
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

bool rgr_zip_files(const QList<rgr::ZipEntry>& entries, QByteArray& out) {
  QBuffer buffer;
  QuaZip zip(&buffer);
  if (!zip.open(QuaZip::mdCreate)) return false;
  bool written = true;
  for (const rgr::ZipEntry& e : entries) written = written && Write(zip, e);
  zip.close();
  if (!written || zip.getZipError() != ZIP_OK) return false;
  out = buffer.data();
  return true;
}
