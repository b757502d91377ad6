/*
 * Finds the module's file, loads it and hands out its functions by name. The first call builds the
 * one Module, which looks in the executable's own folder and then in the installed one. A failure
 * there is kept as text and thrown again on later calls, with no new attempt at loading.
 */
#include "packages/PackagesModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <mutex>

namespace rgr {

namespace {

struct Module {
  Module() {
    const QDir beside(QCoreApplication::applicationDirPath());
    QString path;
    for (const char* folder : {".", RGR_PACKAGES_INSTALLED_DIR}) {
      path = QDir::cleanPath(beside.filePath(QLatin1String(folder) + "/" RGR_PACKAGES_FILE));
      if (!QFileInfo::exists(path)) continue;
      library.setFileName(path);
      if (!library.load())
        reason = QStringLiteral("модуль программы «%1» не загружается").arg(QDir::toNativeSeparators(path));
      // Reached after a failed load as well as a good one: the first file that exists decides, and
      // the next folder is not tried.
      return;
    }
    reason = QStringLiteral("нет модуля программы «%1»").arg(QDir::toNativeSeparators(path));
  }

  QLibrary library;
  QString reason;  // why it is not loaded; empty once it is
  std::mutex resolving;  // a class's reports are written on several threads at once
};

}  // namespace

QFunctionPointer PackagesFunction(const char* name) {
  static Module module;
  if (!module.reason.isEmpty()) throw PackagesMissing(module.reason + QStringLiteral("; переустановите программу"));
  const std::lock_guard lock(module.resolving);
  if (const QFunctionPointer function = module.library.resolve(name)) return function;
  throw PackagesMissing(QStringLiteral("в модуле программы «%1» нет функции %2; переустановите программу")
                            .arg(QDir::toNativeSeparators(module.library.fileName()), QLatin1String(name)));
}

}  // namespace rgr
