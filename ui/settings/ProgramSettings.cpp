#include "ProgramSettings.h"

#include <QFile>

namespace rgr {

namespace {

// Where the window of the passes once kept its place apart from the rest.
void TakeOverEarlierFile(QSettings& settings) {
  QSettings earlier(QStringLiteral("rgr"), QStringLiteral("rgr"));
  if (earlier.fileName() == settings.fileName() || !QFile::exists(earlier.fileName())) return;
  for (const QString& key : earlier.allKeys())
    if (!settings.contains(key)) settings.setValue(key, earlier.value(key));
  settings.sync();
  if (settings.status() == QSettings::NoError) QFile::remove(earlier.fileName());
}

}  // namespace

std::unique_ptr<QSettings> ProgramSettings() {
  auto settings = std::make_unique<QSettings>(QStringLiteral("trapezoidtab"), QStringLiteral("rgr"));
  TakeOverEarlierFile(*settings);
  return settings;
}

}  // namespace rgr
