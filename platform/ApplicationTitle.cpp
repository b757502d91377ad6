/*
 * Derives the title from the running executable's file name: MYTOOL.v2.exe gives Mytool, the first
 * character keeping its case.
 */
#include "ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace rgr {

namespace {
constexpr int kTitleLength = 255;
}

QString ApplicationTitle() { return TitleOf(QFileInfo(QCoreApplication::applicationFilePath()).fileName()); }

QString TitleOf(const QString& fileName) {
  const QString stem = fileName.section(u'.', 0, 0);
  return (stem.left(1) + stem.mid(1).toLower()).left(kTitleLength);
}

}  // namespace rgr
