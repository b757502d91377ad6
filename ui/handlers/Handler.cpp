/*
 * Turns a caught exception into a message and hands it to the one reporter shared by the whole
 * program, or to Qt's warning log while none is set.
 */
#include "Handler.h"

#include <QtGlobal>

#include "computation/Errors.h"

namespace rgr {

namespace {
// Built on first use, so it is ready however early it is called.
ErrorReporter& Reporter() {
  static ErrorReporter reporter;
  return reporter;
}
}  // namespace

QString ErrorMessage(const std::exception& e) {
  if (const auto* error = dynamic_cast<const Error*>(&e)) return QString::fromStdU16String(error->Message());
  return QString::fromUtf8(e.what());
}

void SetErrorReporter(ErrorReporter reporter) { Reporter() = std::move(reporter); }

void ReportError(const QString& message) {
  if (Reporter()) Reporter()(message);
  else qWarning("%s", qPrintable(message));
}

}  // namespace rgr
