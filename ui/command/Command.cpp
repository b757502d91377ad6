/*
 * Keeps one error reporter for the whole program and hands it each message, or logs a warning
 * without one.
 */
#include "Command.h"

#include <QtGlobal>

namespace rgr {

namespace {
ErrorReporter& Reporter() {
  static ErrorReporter reporter;
  return reporter;
}
}  // namespace

void SetErrorReporter(ErrorReporter reporter) { Reporter() = std::move(reporter); }

void ReportError(const QString& message) {
  if (Reporter()) Reporter()(message);
  else qWarning("%s", qPrintable(message));
}

}  // namespace rgr
