#include "SaveFile.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <cerrno>

#include "SaveReason.h"
#include "packages/PackagesModule.h"

namespace rgr {

SaveError::SaveError(const QString& path, const QString& reason)
    : Error(("Не удалось сохранить файл «" + QDir::toNativeSeparators(path) + "»: " + reason).toStdU16String()) {}

void SaveFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QBuffer content;
  content.open(QIODevice::WriteOnly);
  bool made = false;
  try {
    made = write(content);
  } catch (const PackagesMissing& missing) {
    throw SaveError(path, missing.Reason());
  }
  if (!made) throw SaveError(path, QStringLiteral("не удалось подготовить содержимое"));
  SaveFile(path, content.data());
}

// Unbuffered, every write reaches the file system at once and its failure is seen:
// Qt 6.4 commits a QSaveFile whose buffered bytes failed to reach the disk at the
// flush inside commit(), replacing the earlier file with an empty one. A write that
// takes only some of the bytes (a disk filling up) is no failure to the system or to
// Qt: the rest is written on until a write fails with its reason. A failed file is
// never committed, and QSaveFile removes its temporary file.
void SaveFile(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw SaveError(path, WhyNotSaved(path, errno));
  for (qint64 done = 0; done < content.size();) {
    errno = 0;
    const qint64 written = file.write(content.constData() + done, content.size() - done);
    if (written <= 0) {
      const QString reason = WhyNotSaved(path, errno);
      file.cancelWriting();
      throw SaveError(path, reason);
    }
    done += written;
  }
  if (!file.commit()) throw SaveError(path, WhyNotSaved(path, errno));
}

}  // namespace rgr
