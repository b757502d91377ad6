/*
 * Gathers a document's files in memory and packs them into an OpenDocument text package, a ZIP
 * returned as bytes. Files are queued first; packing then writes the type entry, the queued files
 * in their order and a manifest made from the same queue. One failed entry makes the whole result
 * empty, so a caller never gets half a package.
 */
#include "OdtPackage.h"

#include <QBuffer>
#include <QXmlStreamWriter>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

namespace rgr {

namespace {

constexpr char kMimeType[] = "application/vnd.oasis.opendocument.text";
const QString kManifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");

bool Write(QuaZip& zip, const QString& path, const QByteArray& data, bool stored) {
  QuaZipFile file(&zip);
  if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(path), nullptr, 0, stored ? 0 : Z_DEFLATED,
                 stored ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION))
    return false;
  // A short write counts as failure. The error is read after the close, since closing finishes the
  // entry and can fail itself.
  const bool written = file.write(data) == data.size();
  file.close();
  return written && file.getZipError() == ZIP_OK;
}

}  // namespace

void OdtPackage::Add(const QString& path, const QByteArray& data, const QString& mediaType) {
  files_ << File{path, data, mediaType};
}

QByteArray OdtPackage::Manifest() const {
  QByteArray xml;
  QXmlStreamWriter w(&xml);
  w.writeStartDocument();
  w.writeNamespace(kManifest, QStringLiteral("manifest"));
  w.writeStartElement(kManifest, QStringLiteral("manifest"));
  w.writeAttribute(kManifest, QStringLiteral("version"), QStringLiteral("1.3"));
  const auto entry = [&](const QString& path, const QString& type) {
    w.writeEmptyElement(kManifest, QStringLiteral("file-entry"));
    w.writeAttribute(kManifest, QStringLiteral("full-path"), path);
    if (path == QStringLiteral("/")) w.writeAttribute(kManifest, QStringLiteral("version"), QStringLiteral("1.3"));
    w.writeAttribute(kManifest, QStringLiteral("media-type"), type);
  };
  // "/" stands for the package as a whole and carries the document's own type.
  entry(QStringLiteral("/"), QString::fromLatin1(kMimeType));
  for (const File& f : files_) entry(f.path, f.mediaType);
  w.writeEndDocument();
  return xml;
}

QByteArray OdtPackage::Zip() const {
  QBuffer buffer;
  QuaZip zip(&buffer);
  if (!zip.open(QuaZip::mdCreate)) return {};
  // The format wants this entry first and uncompressed, so that a reader can tell the type from
  // the first bytes of the file.
  bool written = Write(zip, QStringLiteral("mimetype"), kMimeType, true);
  for (const File& f : files_) written = written && Write(zip, f.path, f.data, false);
  written = written && Write(zip, QStringLiteral("META-INF/manifest.xml"), Manifest(), false);
  // Closing writes the ZIP's central directory: the buffer is complete, and the last error known,
  // only after it.
  zip.close();
  return written && zip.getZipError() == ZIP_OK ? buffer.data() : QByteArray();
}

}  // namespace rgr
