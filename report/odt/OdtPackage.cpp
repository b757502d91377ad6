/*
 * Gathers the files in the order they are added and writes nothing until Zip, which puts the type
 * file before them and the manifest after them. The manifest and the archive are both made from
 * the same list. A path that ends in '/' marks a folder: it gets a manifest entry but no archive
 * entry.
 */
#include "OdtPackage.h"

#include "packaging/XmlWriter.h"

#include "packaging/ZipFiles.h"

namespace rgr {

namespace {

constexpr char kMimeType[] = "application/vnd.oasis.opendocument.text";
const QString kManifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");

}  // namespace

// Paths are not compared with earlier ones, so the caller keeps them distinct.
void OdtPackage::Add(const QString& path, const QByteArray& data, const QString& mediaType) {
  files_ << File{path, data, mediaType};
}

void OdtPackage::AddFolder(const QString& path, const QString& mediaType) { files_ << File{path, {}, mediaType}; }

QByteArray OdtPackage::Manifest() const {
  XmlWriter w("manifest:manifest", {{"manifest", kManifest}}, {"manifest:version", "1.3"});
  const auto entry = [&](const QString& path, const QString& type) {
    QStringList attributes{"manifest:full-path", path};
    // "/" and "Object 1/" are documents and state their version; "content.xml" does not.
    if (path.endsWith('/')) attributes << "manifest:version" << "1.3";
    w.Empty("manifest:file-entry", attributes << "manifest:media-type" << type);
  };
  entry(QStringLiteral("/"), QString::fromLatin1(kMimeType));
  for (const File& f : files_) entry(f.path, f.mediaType);
  return w.Bytes();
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
