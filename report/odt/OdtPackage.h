// An OpenDocument text package: the "mimetype" file first and stored, as readers look
// for it, then the named files with their manifest, deflated but for the PNG pictures,
// already deflated and stored.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace rgr {

class OdtPackage {
 public:
  void Add(const QString& path, const QByteArray& data, const QString& mediaType);
  // A document inside the document ("Object 1/"): its folder, whose files are added.
  void AddFolder(const QString& path, const QString& mediaType);
  // The package's bytes; empty if it could not be written.
  QByteArray Zip() const;

 private:
  struct File {
    QString path;
    QByteArray data;
    QString mediaType;
  };
  QByteArray Manifest() const;

  QList<File> files_;
};

}  // namespace rgr
