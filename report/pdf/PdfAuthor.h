// What a PDF says of itself beyond Qt's writer (PdfFacts, packages/Packages.h), set by
// qpdf in the program's module.
#pragma once

#include <QByteArray>

#include "packages/Packages.h"

namespace rgr {

// `pdf` with `facts` set (the author left out where empty); empty if it cannot be read.
// Throws PackagesMissing (packages/PackagesModule.h).
QByteArray WithFacts(const QByteArray& pdf, const PdfFacts& facts);

}  // namespace rgr
