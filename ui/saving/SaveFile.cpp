#include "SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace rgr {

namespace {

// Qt's own error text is English; the user is told in Russian what went wrong, with
// Qt's words after it for the details.
QString Reason(const QSaveFile& file) {
  const QFileInfo target(file.fileName());
  const QFileInfo folder(target.absolutePath());
  QString reason;
  switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      if (!folder.exists())
        reason = QStringLiteral("такой папки нет");
      else if (target.isDir())
        reason = QStringLiteral("это папка");
      else
        reason = QStringLiteral("нет права записи в папку или в файл");
      break;
    case QFileDevice::ResourceError:  // what Qt makes of "no space left"
      reason = QStringLiteral("на диске нет места");
      break;
    case QFileDevice::WriteError:
      reason = QStringLiteral("ошибка записи, возможно, диск заполнен");
      break;
    case QFileDevice::RenameError:
      reason = QStringLiteral("не удалось заменить прежний файл");
      break;
    default:
      reason = QStringLiteral("ошибка файловой системы");
  }
  return file.errorString().isEmpty() ? reason : reason + " (" + file.errorString() + ")";
}

}  // namespace

SaveError::SaveError(const QString& path, const QString& reason)
    : Error(("Не удалось сохранить файл «" + QDir::toNativeSeparators(path) + "»: " + reason).toStdU16String()) {}

// Unbuffered, every write reaches the file system at once and its failure is counted:
// Qt 6.4 commits a QSaveFile whose buffered bytes failed to reach the disk at the
// flush inside commit(), replacing the earlier file with an empty one. The flush is
// checked all the same, and so is every other step; a failed file is never committed,
// and QSaveFile removes its temporary file.
void SaveFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw SaveError(path, Reason(file));
  const bool written = write(file);
  if (file.error() != QFileDevice::NoError || !file.flush() || file.error() != QFileDevice::NoError) {
    const QString reason = Reason(file);
    file.cancelWriting();
    throw SaveError(path, reason);
  }
  if (!written) {
    file.cancelWriting();
    throw SaveError(path, QStringLiteral("не удалось подготовить содержимое"));
  }
  if (!file.commit()) throw SaveError(path, Reason(file));
}

void SaveFile(const QString& path, const QByteArray& content) {
  SaveFile(path, [&](QIODevice& device) { return device.write(content) == content.size(); });
}

}  // namespace rgr
