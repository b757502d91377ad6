// rgr-packages (Packages.h) as the program finds it: beside the executable, as in the
// build tree and on Windows, or where the Debian package installs it, relative to the
// executable. Loaded once, on the first call; without it a report, a workbook or a
// hand-out fails with the reason, and everything else works.
#pragma once

#include <QString>
#include <QtGlobal>

#include "computation/Errors.h"

namespace rgr {

// The module or one of its functions is missing; Message() says so in Russian.
class PackagesMissing : public Error {
 public:
  explicit PackagesMissing(const QString& reason) : Error(reason.toStdU16String()) {}
  QString Reason() const { return QString::fromStdU16String(Message()); }
};

// Throws PackagesMissing.
QFunctionPointer PackagesFunction(const char* name);

// The module's function `name`, declared in Packages.h as `function`:
// Packaged<decltype(rgr_zip_files)>("rgr_zip_files").
template <typename Function>
Function& Packaged(const char* name) {
  return *reinterpret_cast<Function*>(PackagesFunction(name));
}

}  // namespace rgr
