/*
 * Reads and writes a title block field by field along kTitleFields, each under the key group/key,
 * so a field added to that table is kept without a change here.
 */
#include "TitleBlockSettings.h"

#include <QSettings>

#include "ProgramSettings.h"

namespace rgr {

namespace {
QString Key(const QString& group, const TitleField& f) { return group + u'/' + QLatin1String(f.key); }
}  // namespace

TitleBlock StoredTitleBlock(const QString& group) {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  TitleBlock block;
  // A key not yet stored gives empty text.
  for (const TitleField& f : kTitleFields) block.*f.member = settings->value(Key(group, f)).toString();
  return block;
}

void StoreTitleBlock(const TitleBlock& block, const QString& group) {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  for (const TitleField& f : kTitleFields) settings->setValue(Key(group, f), block.*f.member);
  settings->sync();
}

}  // namespace rgr
