// An OpenDocument part: its root declares every prefix the report's parts use, and its
// lengths are written in points.
#pragma once

#include "packaging/XmlWriter.h"

namespace rgr {

// The part with root element `root` (e.g. "office:document-content"), of ODF 1.3.
XmlWriter OdfPart(const QString& root);

// A length in points as ODF writes it: "12.5pt".
QString Points(double points);

}  // namespace rgr
