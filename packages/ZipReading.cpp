// Zip archives read by QuaZip: the workbooks' parts (platform/WorkbookXml.h).
#include <QBuffer>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <memory>

#include "packages/Packages.h"

// The order of the members matters: the buffer points at the bytes and the zip at the buffer, and
// destruction runs the other way.
struct RgrZip {
  explicit RgrZip(const QByteArray& of) : bytes(of), buffer(&bytes), zip(&buffer) {}
  QByteArray bytes;  // shared with the caller's, never copied
  QBuffer buffer;
  QuaZip zip;
};

RgrZip* rgr_unzip_open(const QByteArray& bytes) {
  auto archive = std::make_unique<RgrZip>(bytes);
  return archive->zip.open(QuaZip::mdUnzip) ? archive.release() : nullptr;
}

void rgr_unzip_close(RgrZip* zip) { delete zip; }

bool rgr_unzip_select(RgrZip* zip, const QString& path) { return zip->zip.setCurrentFile(path); }

// Reads whichever file was last selected, through the archive's own zip, so the part has to be
// deleted before the archive is closed.
QIODevice* rgr_unzip_part(RgrZip* zip) {
  auto part = std::make_unique<QuaZipFile>(&zip->zip);
  return part->open(QIODevice::ReadOnly) ? part.release() : nullptr;
}

bool rgr_unzip_intact(QIODevice* part) { return static_cast<QuaZipFile*>(part)->getZipError() == UNZ_OK; }
