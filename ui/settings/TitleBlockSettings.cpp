#include "TitleBlockSettings.h"

#include <QSettings>

#include "ProgramSettings.h"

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

}  // namespace

TitleBlock StoredTitleBlock() {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  TitleBlock block;
  for (const Key& k : kKeys) block.*k.field = settings->value(QLatin1String(k.name)).toString();
  return block;
}

void StoreTitleBlock(const TitleBlock& block) {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  for (const Key& k : kKeys) settings->setValue(QLatin1String(k.name), block.*k.field);
  settings->sync();
}

}  // namespace rgr
