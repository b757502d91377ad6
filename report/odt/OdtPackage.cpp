#include "OdtPackage.h"

#include <QXmlStreamWriter>

#include "packaging/ZipFiles.h"

namespace rgr {

namespace {

constexpr char kMimeType[] = "application/vnd.oasis.opendocument.text";
const QString kManifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");

}  // namespace

void OdtPackage::Add(const QString& path, const QByteArray& data, const QString& mediaType) {
  files_ << File{path, data, mediaType};
}

void OdtPackage::AddFolder(const QString& path, const QString& mediaType) { files_ << File{path, {}, mediaType}; }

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
    if (path.endsWith('/')) w.writeAttribute(kManifest, QStringLiteral("version"), QStringLiteral("1.3"));
    w.writeAttribute(kManifest, QStringLiteral("media-type"), type);
  };
  entry(QStringLiteral("/"), QString::fromLatin1(kMimeType));
  for (const File& f : files_) entry(f.path, f.mediaType);
  w.writeEndDocument();
  return xml;
}

QByteArray OdtPackage::Zip() const {
  QList<ZipEntry> entries{{QStringLiteral("mimetype"), kMimeType, true}};
  for (const File& f : files_)
    if (!f.path.endsWith('/'))  // a folder has no bytes of its own
      entries.append({f.path, f.data, f.mediaType == QLatin1String("image/png")});
  entries.append({QStringLiteral("META-INF/manifest.xml"), Manifest()});
  return ZipFiles(entries);
}

}  // namespace rgr
