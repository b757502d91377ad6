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
    case QFileDevice::ResourceError:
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

void SaveFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw SaveError(path, Reason(file));
  if (!write(file) && file.error() == QFileDevice::NoError) {
    file.cancelWriting();
    throw SaveError(path, QStringLiteral("не удалось подготовить содержимое"));
  }
  if (!file.commit()) throw SaveError(path, Reason(file));
}

void SaveFile(const QString& path, const QByteArray& content) {
  SaveFile(path, [&](QIODevice& device) { return device.write(content) == content.size(); });
}

}  // namespace rgr
