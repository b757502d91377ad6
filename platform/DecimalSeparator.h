// The one place that knows the decimal separator of the number texts: the numeric
// locale's own when it is one usable character, "." otherwise. It is read at start-up
// and again whenever the application is told that the locale changed.
#pragma once

#include <QObject>
#include <QString>

class QCoreApplication;

namespace rgr {

// The separator every conversion uses now.
char16_t DecimalSeparator();

// The locale's digit-group separator for the chart's axis labels, read with the decimal
// separator: 0 (no grouping) unless it is one character other than the decimal one.
char16_t GroupSeparator();

// decimalPoint itself when it is a single character that cannot be mistaken for
// anything else in a number text (not NUL, E, e, a sign, a digit or a blank); else ".".
char16_t UsableSeparator(const QString& decimalPoint);

// Reads the separator of the numeric locale in effect: LC_ALL, else LC_NUMERIC, else
// LANG, as POSIX orders them; the C locale when none is set. On Windows, the user's
// regional settings.
void ReadDecimalSeparator();

// Reads the separator now and again on every QEvent::LocaleChange the application gets
// (on Windows, also when the regional settings change).
class DecimalSeparatorWatcher : public QObject {
 public:
  explicit DecimalSeparatorWatcher(QCoreApplication& application);
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace rgr
