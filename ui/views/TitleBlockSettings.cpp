#include "TitleBlockSettings.h"

#include <QSettings>

namespace rgr {

namespace {

struct Key {
  const char* name;
  QString TitleBlock::*field;
};
const Key kKeys[] = {{"report/author", &TitleBlock::author},
                     {"report/group", &TitleBlock::group},
                     {"report/variant", &TitleBlock::variant},
                     {"report/checker", &TitleBlock::checker}};

// The program names no organisation of its own to Qt: the settings' place is named here.
QSettings Settings() { return QSettings(QStringLiteral("trapezoidtab"), QStringLiteral("rgr")); }

}  // namespace

TitleBlock StoredTitleBlock() {
  const QSettings settings = Settings();
  TitleBlock block;
  for (const Key& k : kKeys) block.*k.field = settings.value(QLatin1String(k.name)).toString();
  return block;
}

void StoreTitleBlock(const TitleBlock& block) {
  QSettings settings = Settings();
  for (const Key& k : kKeys) settings.setValue(QLatin1String(k.name), block.*k.field);
  settings.sync();
}

}  // namespace rgr
