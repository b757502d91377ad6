/*
 * Holds the numeric locale's decimal and group separators in two variables, read when the watcher
 * is constructed and again whenever the application object receives a LocaleChange event.
 */
#include "DecimalSeparator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace rgr {

namespace {

char16_t current = u'.';
char16_t group = u',';

QLocale NumericLocale() {
  // The first variable that is set and not empty wins, in the POSIX order of precedence.
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty()) return QLocale(value);
  }
  return QLocale::c();
}

}  // namespace

char16_t DecimalSeparator() { return current; }

char16_t GroupSeparator() { return group; }

char16_t UsableSeparator(const QString& decimalPoint) {
  if (decimalPoint.size() != 1) return u'.';
  const QChar c = decimalPoint.front();
  // Characters that could be taken for part of a number, or are only half of a surrogate pair,
  // fall back to a point.
  const bool confusable = c.isNull() || c == u'E' || c == u'e' || c == u'+' || c == u'-' ||
                          c.isDigit() || c.isSpace() || c.isSurrogate();
  return confusable ? u'.' : c.unicode();
}

void ReadDecimalSeparator() {
  const QLocale locale = NumericLocale();
  current = UsableSeparator(locale.decimalPoint());
  const QString g = locale.groupSeparator();
  // Needs current already updated, since a group separator equal to it is dropped; 0 stands for
  // none.
  group = g.size() == 1 && g.front() != current && !g.front().isSurrogate() ? g.front().unicode() : 0;
}

DecimalSeparatorWatcher::DecimalSeparatorWatcher(QCoreApplication& application)
    : QObject(&application) {
  ReadDecimalSeparator();
  application.installEventFilter(this);
}

bool DecimalSeparatorWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
    ReadDecimalSeparator();
  // False lets the event go on to its receiver.
  return false;
}

}  // namespace rgr
