#include "SaveReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "posix/SystemReason.h"

namespace rgr {

namespace {

QString Quoted(const QString& path) { return u'«' + QDir::toNativeSeparators(path) + u'»'; }

QString Reason(int error) { return QString::fromStdString(SystemReason(error)); }

#ifdef _WIN32
// Windows is asked by the path's UTF-16 name.
const wchar_t* Wide(const QString& path) { return reinterpret_cast<const wchar_t*>(path.utf16()); }

// 0, or the errno of stat(`path`); `isFolder` tells what is there.
int Look(const QString& path, bool& isFolder) {
  struct _stat64 found {};
  if (_wstat64(Wide(QDir::toNativeSeparators(path)), &found) != 0) return errno;
  isFolder = (found.st_mode & _S_IFDIR) != 0;
  return 0;
}

// 0, or errno: whether the file is not read-only (Windows' access() sees no more).
int Writable(const QString& path) { return _waccess(Wide(QDir::toNativeSeparators(path)), 2) == 0 ? 0 : errno; }
#else
// 0, or the errno of stat(`path`); `isFolder` tells what is there.
int Look(const QString& path, bool& isFolder) {
  struct stat found {};
  if (stat(QFile::encodeName(path).constData(), &found) != 0) return errno;
  isFolder = S_ISDIR(found.st_mode);
  return 0;
}

// 0, or errno: whether the process may write `path` with its effective rights.
int Writable(const QString& path) { return euidaccess(QFile::encodeName(path).constData(), W_OK) == 0 ? 0 : errno; }
#endif

// The topmost part of `folder`'s path that is there but is no folder.
QString FileOnTheWay(const QString& folder) {
  QString file;
  for (QString part = folder; part.size() > 1; part = QFileInfo(part).path()) {
    bool isFolder = false;
    if (Look(part, isFolder) == 0 && !isFolder) file = part;
  }
  return file;
}

// Why the process may not write `path`: "" when it may.
QString NoWrite(const QString& path, const QString& what) {
  const int error = Writable(path);
  if (error == 0) return {};
  return error == EACCES ? "нет права записи в " + what : Reason(error);
}

}  // namespace

QString WhyNotSaved(const QString& path, int error) {
  // QSaveFile writes where a symbolic link leads, and so is the file looked at.
  QFileInfo target(path);
  for (int depth = 0; depth < 40 && target.isSymLink(); ++depth) target.setFile(target.symLinkTarget());
  const bool linked = QFileInfo(path).isSymLink();
  const QString folder = target.absolutePath();

  bool isFolder = false;
  const int missing = Look(folder, isFolder);
  if (missing == ENOTDIR || (missing == 0 && !isFolder)) return Quoted(FileOnTheWay(folder)) + " — файл, а не папка";
  if (missing == ENOENT && linked)
    return "это ссылка на " + Quoted(target.absoluteFilePath()) + ", а папки " + Quoted(folder) + " нет";
  if (missing == ENOENT) return QStringLiteral("такой папки нет");
  if (missing != 0) return "папка " + Quoted(folder) + " недоступна: " + Reason(missing);
  if (target.isDir()) return Reason(EISDIR);
  if (QString why = NoWrite(folder, "папку " + Quoted(folder)); !why.isEmpty()) return why;
  if (target.exists())
    if (QString why = NoWrite(target.absoluteFilePath(), QStringLiteral("файл")); !why.isEmpty()) return why;
  return error != 0 ? Reason(error) : QStringLiteral("ошибка файловой системы");
}

}  // namespace rgr
