// Files packed as one zip (ZipEntry, packages/Packages.h), as OpenDocument and Office
// Open XML packages are: by QuaZip, in the program's module.
#pragma once

#include <QByteArray>
#include <QList>

#include "packages/Packages.h"

namespace rgr {

// The zip's bytes; empty if it could not be written. Throws PackagesMissing
// (packages/PackagesModule.h).
QByteArray ZipFiles(const QList<ZipEntry>& entries);

}  // namespace rgr
