/*
 * Keeps the two separators in file-wide variables that ReadDecimalSeparator sets together and the
 * getters hand out. The watcher, a child of the application, fills them when constructed and again
 * on a locale change. Until then the getters give the initial "." and ",".
 */
#include "DecimalSeparator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#ifdef _WIN32
#include "platform/windows/RegionalSettings.h"
#endif

namespace rgr {

namespace {

char16_t current = u'.';
char16_t group = u',';

#ifdef _WIN32
// Several windows each get the broadcast: one post of a change a window.
RegionalSettingsFilter regionalSettings;
#else
QLocale NumericLocale() {
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const QString value = qEnvironmentVariable(name);
    // The first variable that is not empty decides; one set to an empty text counts as unset and
    // the next is tried.
    if (!value.isEmpty()) return QLocale(value);
  }
  return QLocale::c();
}
#endif

}  // namespace

char16_t DecimalSeparator() { return current; }

char16_t GroupSeparator() { return group; }

char16_t UsableSeparator(const QString& decimalPoint) {
  if (decimalPoint.size() != 1) return u'.';
  const QChar c = decimalPoint.front();
  const bool confusable = c.isNull() || c == u'E' || c == u'e' || c == u'+' || c == u'-' ||
                          c.isDigit() || c.isSpace() || c.isSurrogate();
  return confusable ? u'.' : c.unicode();
}

void ReadDecimalSeparator() {
#ifdef _WIN32
  current = UsableSeparator(UserDecimalSymbol());
  const QString g = UserGroupSymbol();
#else
  const QLocale locale = NumericLocale();
  current = UsableSeparator(locale.decimalPoint());
  const QString g = locale.groupSeparator();
#endif
  // Compared with the `current` just set, so it must come after it: where both are ",", the group
  // becomes 0.
  group = g.size() == 1 && g.front() != current && !g.front().isSurrogate() ? g.front().unicode() : 0;
}

DecimalSeparatorWatcher::DecimalSeparatorWatcher(QCoreApplication& application)
    : QObject(&application) {
  ReadDecimalSeparator();
  application.installEventFilter(this);
#ifdef _WIN32
  application.installNativeEventFilter(&regionalSettings);
#endif
}

bool DecimalSeparatorWatcher::eventFilter(QObject* watched, QEvent* event) {
  // An application's filter sees the events of its other objects too; the test on `watched` keeps
  // their own locale changes from causing further reads.
  if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
    ReadDecimalSeparator();
  return false;
}

}  // namespace rgr
