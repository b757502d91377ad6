#include "TitleBlockSettings.h"

#include <QSettings>

#include "ProgramSettings.h"

namespace rgr {

namespace {
QString Key(const TitleField& f) { return QStringLiteral("report/") + QLatin1String(f.key); }
}  // namespace

TitleBlock StoredTitleBlock() {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  TitleBlock block;
  for (const TitleField& f : kTitleFields) block.*f.member = settings->value(Key(f)).toString();
  return block;
}

void StoreTitleBlock(const TitleBlock& block) {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  for (const TitleField& f : kTitleFields) settings->setValue(Key(f), block.*f.member);
  settings->sync();
}

}  // namespace rgr
