/*
 * Registers with Qt each .ttf file in the fonts folder beside the executable; a missing or empty
 * folder adds nothing.
 */
#include "platform/windows/BundledFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace rgr {

void AddBundledFonts() {
  const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
    QFontDatabase::addApplicationFont(fonts.filePath(file));
}

}  // namespace rgr
